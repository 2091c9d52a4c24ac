// Decimal numbers from settings files: leading blanks skipped, an optional
// sign, digits up to the first other character, no digits giving 0; values
// beyond an int are held at its limits (the C library's atoi leaves that
// undefined).
#pragma once

int panel_decimal(const char *s);
