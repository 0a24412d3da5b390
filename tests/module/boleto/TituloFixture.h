#pragma once
// The title most bank cases start from; each case changes only what its bank reads.
#include "module/boleto/Cobranca.h"
#include "platform/base/DateTime.h"

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace boleto::testes {

inline TTitulo TituloBase(const char* banco) {
    TTitulo t;
    TContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(QString::fromLatin1(banco));
    conta.CodigoAgencia = QStringLiteral("1234");
    conta.DigitoAgencia = QStringLiteral("5");
    conta.NumeroConta = QStringLiteral("12345");
    conta.DigitoConta = QStringLiteral("6");
    conta.UsoBanco = QStringLiteral(" 77 ");
    t.Cedente.CodigoCedente = QStringLiteral("7654321");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QStringLiteral("12345678");
    t.DataVencimento = base::EncodeDate(2025, 6, 30);
    t.ValorDocumento = TCurrency::FromCents(123456);
    return t;
}

}  // namespace boleto::testes
