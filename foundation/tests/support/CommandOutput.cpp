/*
 * Runs the command through popen and collects all it writes to standard output, in reads of up to
 * 4096 bytes, until nothing more comes.
 */
#include "foundation/tests/support/CommandOutput.h"

#include <cstdio>

std::string CommandOutput(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, got);
    }
    pclose(pipe);
    return text;
}
