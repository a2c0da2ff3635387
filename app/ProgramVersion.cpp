#include "app/VersionInfo.h"

const VersionInfo ProgramVersion;
