// SPDX-License-Identifier: MIT
// The program a rung's library is linked into whole, with the rungs below
// it (cmake/Ladder.cmake): it only has to link, it never runs.
int main() { return 0; }
