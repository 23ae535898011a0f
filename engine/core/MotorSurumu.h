#pragma once

// The engine library's version, for the start-up log.
const char* virelsaMotorSurumu();
