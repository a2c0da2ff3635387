#pragma once

// Registers the icon and the artwork, which a static library's resources need before first use.
void InitResources();
