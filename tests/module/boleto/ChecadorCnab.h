#pragma once
// An independent checker of remittance files, written from the banks' record layouts alone
// (it shares no code with the writers): record lengths and line ends, record kinds and
// literals at their positions, numeric fields all digits, dates valid or in their zero
// forms, sequence numbers, record order and the trailers' counts, codes within their tables.
#include <string>
#include <vector>

namespace checador {

// The problems found in a remittance file's bytes; empty when the file is sound.
std::vector<std::string> ChecarRemessa(const std::string& arquivo);

// The lines of a file whose lines end in CR LF (a problem is added for any other end).
std::vector<std::string> Linhas(const std::string& arquivo, std::vector<std::string>& problemas);

}  // namespace checador
