#pragma once
// The check the voice generators run on every line they speak, seen from a
// room's side: a line said while the hamster acts may last what its action
// leaves it, and no more.
#include <string>

namespace line_window_check {

// A line of that name lasting a little less than `leaves` seconds is accepted;
// a little more stops the generator, naming the line's file and language.
void expect_line_leaves(const std::string& name, double leaves);

}  // namespace line_window_check
