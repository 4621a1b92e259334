/*
 * Passes the arguments on without the program name and sends usage text to stderr.
 */
#include "SupportCodeTool.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::string out;
    const int code = RunSupportCodeTool(std::vector<std::string>(argv + 1, argv + argc), out);
    std::fputs(out.c_str(), code == 0 ? stdout : stderr);
    return code;
}
