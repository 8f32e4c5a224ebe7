#pragma once

#include <string>
#include <vector>

// The public header folders of the modules linked into this test binary: the module under test and every
// module it depends on. The build writes the list into each test binary.
std::vector<std::string> GetLinkedModuleHeaderFolders();
