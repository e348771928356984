#pragma once

// The window look of the whole run: 0 the program's own flat look with its own title bars, 1 the
// desktop's look. Read from the settings file at start-up; every window applies the value current when
// it is created.
extern int TipoFormulario;
