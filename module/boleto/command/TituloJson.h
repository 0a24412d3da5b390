#pragma once
// A title read from JSON by the model's published property names:
//   {"Cedente": {"ContaBancaria": {"Banco": {"Codigo": "341"}, "CodigoAgencia": "0057", ...},
//                "CodigoCedente": "...", ...},
//    "NossoNumero": "12345678", "Carteira": "110",
//    "DataVencimento": "2025-06-30", "ValorDocumento": "1234.56", ...}
// Texts are JSON strings, dates "yyyy-mm-dd", amounts decimal text with a point, integers
// and Booleans JSON numbers and Booleans, enumerations their names ("edRecibo"),
// Instrucoes an array of strings. An unknown key, a read-only property or a value of the
// wrong form is a base::Exception naming the key's path.
#include "module/boleto/Cobranca.h"

#include <nlohmann/json.hpp>

namespace boletojson {

using Json = nlohmann::ordered_json;

// Fills `titulo` from `json` and checks that the fields a bar code needs are present
// (Cedente.ContaBancaria.Banco.Codigo, NossoNumero, DataVencimento, ValorDocumento).
void LerTitulo(const Json& json, boleto::TTitulo& titulo);

}  // namespace boletojson
