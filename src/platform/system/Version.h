#pragma once
// The application's version string; a build may define its own.
#ifndef TOWERKIN_VERSION
#define TOWERKIN_VERSION "1.0.0"
#endif
