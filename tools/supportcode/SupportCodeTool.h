#pragma once

#include <string>
#include <vector>

// Runs the tool on its arguments: prints the code, or the usage on a bad argument. The exit code.
int RunSupportCodeTool(const std::vector<std::string>& args, std::string& out);
