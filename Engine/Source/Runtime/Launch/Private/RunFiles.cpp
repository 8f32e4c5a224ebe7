#include "RunFiles.h"

#include "PlatformFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
std::string RealPath(const std::string& Path)
{
    char* const Resolved = realpath(Path.c_str(), nullptr);
    if (Resolved == nullptr)
    {
        return std::string();
    }
    std::string Result(Resolved);
    std::free(Resolved);
    return Result;
}

std::string JoinPath(const std::string& Folder, const std::string& Name)
{
    return Folder.empty() || Folder.back() == '/' ? Folder + Name : Folder + "/" + Name;
}

// An absolute name for Path with links and dots resolved as far as the path exists: the whole path when it
// does, else its folder and the last part, else the path made absolute as written.
std::string ResolvePath(std::string Path)
{
    while (Path.size() > 1 && Path.back() == '/')
    {
        Path.pop_back();
    }
    if (const std::string Whole = RealPath(Path); !Whole.empty())
    {
        return Whole;
    }
    const size_t Slash = Path.find_last_of('/');
    const std::string Folder = Slash == std::string::npos ? "." : Slash == 0 ? "/" : Path.substr(0, Slash);
    const std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
    if (const std::string ResolvedFolder = RealPath(Folder); !ResolvedFolder.empty())
    {
        return JoinPath(ResolvedFolder, Name);
    }
    if (Path.front() == '/')
    {
        return Path;
    }
    const std::string WorkingFolder = RealPath(".");
    return WorkingFolder.empty() ? Path : JoinPath(WorkingFolder, Path);
}

// Whether the two paths name one file: one inode when both exist (hard links and links included), else one
// resolved name. A character device (/dev/null, a terminal) takes any number of writers.
bool IsSameFile(const std::string& A, const std::string& B)
{
    struct stat InfoA;
    struct stat InfoB;
    if (stat(A.c_str(), &InfoA) == 0 && stat(B.c_str(), &InfoB) == 0)
    {
        return InfoA.st_dev == InfoB.st_dev && InfoA.st_ino == InfoB.st_ino && !S_ISCHR(InfoA.st_mode);
    }
    return ResolvePath(A) == ResolvePath(B);
}

struct FOutputFile
{
    std::string Role;
    std::string Path;
};
} // namespace

std::FILE* OpenTraceStream(const std::string& Path, std::string& OutReason)
{
    const int File = FPlatformFile::OpenWithoutWaiting(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    if (File < 0)
    {
        OutReason = std::strerror(errno);
        return nullptr;
    }
    std::FILE* const Stream = fdopen(File, "w");
    if (Stream == nullptr)
    {
        OutReason = std::strerror(errno);
        close(File);
    }
    return Stream;
}

bool CheckRunFiles(const FLaunchOptions& Options, const std::string& SavedDir, std::string& OutError)
{
    struct stat SavedInfo;
    const bool bSavedExists = stat(SavedDir.c_str(), &SavedInfo) == 0;
    if ((bSavedExists && !S_ISDIR(SavedInfo.st_mode)) || (!bSavedExists && errno != ENOENT))
    {
        OutError = "cannot keep saved data in " + SavedDir + ": " +
                   (bSavedExists ? std::string("it is not a folder") : std::string(std::strerror(errno)));
        return false;
    }

    std::vector<FOutputFile> Outputs;
    if (!Options.TracePath.empty())
    {
        Outputs.push_back({"the trace file", Options.TracePath});
    }
    for (const FScreenshotRequest& Request : Options.Screenshots)
    {
        Outputs.push_back({"the screenshot", Request.Path});
    }

    std::string SavedFolder = ResolvePath(SavedDir);
    if (SavedFolder.back() != '/')
    {
        SavedFolder += '/';
    }
    for (const FOutputFile& Output : Outputs)
    {
        if (ResolvePath(Output.Path).starts_with(SavedFolder))
        {
            OutError = Output.Role + " " + Output.Path + " lies in the saved-data folder " + SavedDir +
                       ", where it could replace saved data";
            return false;
        }
        if (!Options.InputScriptPath.empty() && IsSameFile(Output.Path, Options.InputScriptPath))
        {
            OutError = Output.Role + " " + Output.Path + " is the input script " + Options.InputScriptPath;
            return false;
        }
        if (&Output != &Outputs.front() && !Options.TracePath.empty() &&
            IsSameFile(Output.Path, Options.TracePath))
        {
            OutError = Output.Role + " " + Output.Path + " is the trace file " + Options.TracePath;
            return false;
        }
    }
    return true;
}
