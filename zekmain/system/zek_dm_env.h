// Puts the editor's own settings services into the edit model's table of
// service hooks.
#pragma once

void zekDmEnvInit();
