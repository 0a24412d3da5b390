#pragma once
// The ERP's server packages, registered into the engine's registry.
namespace erpdb {

// Registers every package of erpdb/packages into ora::ServerRegistry::global(). Safe to call
// more than once and from any thread; every entry point of erpdb calls it.
void registerPackages();

}  // namespace erpdb
