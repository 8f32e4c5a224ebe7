#include "RunFiles.h"

#include "PlatformFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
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

// A file the command line names, looked up once for every check it takes part in.
struct FRunFile
{
    FRunFile(std::string InRole, std::string InPath)
        : Role(std::move(InRole)), Path(std::move(InPath)), bExists(stat(Path.c_str(), &Info) == 0),
          Resolved(ResolvePath(Path))
    {
    }

    // "the trace file /tmp/t.jsonl", for messages.
    std::string Describe() const { return Role + " " + Path; }

    std::string Role;
    std::string Path;
    struct stat Info = {};
    bool bExists = false;
    std::string Resolved;
};

// Whether writing Output would write Other: one inode when both exist (hard links and links included), else
// one resolved name. A character device (/dev/null, a terminal) takes any number of writers.
bool WritesInto(const FRunFile& Output, const FRunFile& Other)
{
    if (Output.bExists && Other.bExists)
    {
        return Output.Info.st_dev == Other.Info.st_dev && Output.Info.st_ino == Other.Info.st_ino &&
               !S_ISCHR(Output.Info.st_mode);
    }
    return Output.Resolved == Other.Resolved;
}

// The saved-data folder is a folder, or not there yet.
bool CheckSavedFolder(const std::string& SavedDir, std::string& OutError)
{
    struct stat SavedInfo;
    const bool bSavedExists = stat(SavedDir.c_str(), &SavedInfo) == 0;
    if ((bSavedExists && !S_ISDIR(SavedInfo.st_mode)) || (!bSavedExists && errno != ENOENT))
    {
        OutError = "cannot keep saved data in " + SavedDir + ": " +
                   (bSavedExists ? std::string("it is not a folder") : std::string(std::strerror(errno)));
        return false;
    }
    return true;
}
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
    if (!CheckSavedFolder(SavedDir, OutError))
    {
        return false;
    }

    // The trace first, then the screenshots in the order given.
    std::vector<FRunFile> Outputs;
    if (!Options.TracePath.empty())
    {
        Outputs.emplace_back("the trace file", Options.TracePath);
    }
    for (const FScreenshotRequest& Request : Options.Screenshots)
    {
        Outputs.emplace_back("the screenshot", Request.Path);
    }
    const FRunFile* const Trace = Options.TracePath.empty() ? nullptr : &Outputs.front();
    std::optional<FRunFile> ScriptFile;
    if (!Options.InputScriptPath.empty())
    {
        ScriptFile.emplace("the input script", Options.InputScriptPath);
    }
    const FRunFile* const Script = ScriptFile ? &*ScriptFile : nullptr;

    std::string SavedFolder = ResolvePath(SavedDir);
    if (SavedFolder.back() != '/')
    {
        SavedFolder += '/';
    }
    for (const FRunFile& Output : Outputs)
    {
        if (Output.Resolved.starts_with(SavedFolder))
        {
            OutError = Output.Describe() + " lies in the saved-data folder " + SavedDir +
                       ", where it could replace saved data";
            return false;
        }
        // No output may write the script, nor a screenshot the trace.
        for (const FRunFile* const Other : {Script, &Output != Trace ? Trace : nullptr})
        {
            if (Other != nullptr && WritesInto(Output, *Other))
            {
                OutError = Output.Describe() + " is " + Other->Describe();
                return false;
            }
        }
    }
    return true;
}
