/*
 * Hands out a string literal, so the caller must not free the pointer.
 */
#include "engine/core/MotorSurumu.h"

const char* virelsaMotorSurumu()
{
    return "1.2.1";
}
