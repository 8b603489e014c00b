#pragma once
// Registers every piece class with the template loader under its class name. Start-up calls
// it once, before the piece templates are loaded (an explicit call: self-registering statics
// would be dropped by the linker).

void RegisterPieceClasses();
