#pragma once

// The window census looks at every window a user can reach, as the user gets it, from a driver outside
// the program that sends real keys and clicks. This probe is its eyes inside: with VH_CENSO naming a
// folder it answers the driver's requests left in that folder (the visible windows; the checks and the
// controls of one window; a screenshot of one window); without the variable it does nothing at all.
void InstalaSondaCenso();
