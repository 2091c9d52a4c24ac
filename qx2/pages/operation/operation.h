// Operation-menu services the runtime calls.
#pragma once

int GL_ProcKey_Rotation(const char *path, const char *value);
