#pragma once
// Number formatting shared by the subcommands.

#include <string>

// The shortest decimal that reads back to the same value.
std::string ShortestDecimal(float value);
std::string ShortestDecimal(double value);
