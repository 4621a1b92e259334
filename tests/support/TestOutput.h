#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// The build folder's test-output and the tests' source folder (generated for each build folder).
const char* TestOutputDirOfBuild();
const char* TestSourceDir();

// Where tests write their files: TREVALLO_TEST_OUTPUT when set, else the build folder's own
// test-output, so two build folders never share one.
inline std::string TestOutputRoot()
{
    const char* dir = std::getenv("TREVALLO_TEST_OUTPUT");
    std::string root = dir && *dir ? dir : TestOutputDirOfBuild();
    std::filesystem::create_directories(root);
    return root;
}
