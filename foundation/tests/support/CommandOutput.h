#pragma once

#include <string>

// What a shell command writes to its standard output; empty when it cannot be started.
std::string CommandOutput(const std::string& command);
