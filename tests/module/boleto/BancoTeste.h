#pragma once
// A test bank: it answers a remittance with the return a bank would send, written from the
// return layouts alone (no code shared with the readers). Each title gets the occurrence
// the caller chooses; a paid title's credit date is its due date, any other carries zeros.
#include <functional>
#include <string>

namespace bancoteste {

// Occurrence code for the i-th title (0, 1 ...): "06" (341/653 paid), "21" (104 CNAB400
// paid), "06" (104 CNAB240 paid) ...
using Ocorrencia = std::function<std::string(int)>;

// The return file (CR LF lines) of a remittance file of bank 341, 653 or 104.
std::string Retorno(const std::string& remessa, const Ocorrencia& ocorrencia);

}  // namespace bancoteste
