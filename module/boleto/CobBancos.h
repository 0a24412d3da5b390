#pragma once
// The bank units: each registers its class ("TBanco" + code) through RegistrarBancosPadrao,
// in the units' fixed order. Routines a unit offers beside its class are declared here too.
#include "module/boleto/BancoRegistro.h"
#include "platform/base/DateTime.h"

#include <cstdint>
#include <functional>

namespace boleto {

using RegistrarBanco = std::function<void(const QString& nomeClasse, std::unique_ptr<const TBancoClasse>)>;

// All 28 bank classes, in unit order: 707, 237, 001, 004, 275, 356, 033, 341, 453, 422,
// 399, 479, 409, 347, 653, 745, 748, 756, 104, 246, 212, 643, 224, 021, 604, 329, 457, 094.
void RegistrarBancosPadrao(const RegistrarBanco& registrar);

namespace cob021 {
// The two digits of the ASBACE key over the first 23 positions of the free field.
int PrimeiroDigitoChaveASBACE(QStringView texto);
// The second digit; raises d1 by one (9 to 0) while the remainder is 1.
int SegundoDigitoChaveASBACE(QStringView texto, int& d1);
QString DigitosChaveASBACE(QStringView texto);
// The same over 23 digit values; false when the second digit does not settle.
bool DigitosChaveASBACE(const std::uint8_t* digitos23, int& d1, int& d2);
}  // namespace cob021

namespace cob399 {
// HSBC's Julian date: day of the year (3 digits) followed by the year's last digit
// (2009-02-01 gives 320, 2025-12-31 gives 3655).
int DataJuliano(base::TDateTime DT);
}  // namespace cob399

namespace cob756 {
// Weights 3,1,9,7 from the left over agency (4), client (10) and own number (7); 11 minus
// the remainder, 0 when that exceeds 9.
QString CalcularDigitoPesos3197(QStringView agencia, QStringView cliente, QStringView nossoNumero);
// The same over the 21 digit values of agency, client and own number.
int DigitoPesos3197(const std::uint8_t* digitos21);
}  // namespace cob756

}  // namespace boleto
