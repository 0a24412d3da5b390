// Codes and typeable lines for 100,000 titles across the 28 banks, against the bare
// check-digit arithmetic those codes and lines need (the general digit and the line's three
// Modulo 10 digits over the same codes), measured in the same run.
#include "module/boleto/CobBancos.h"
#include "module/boleto/Cobranca.h"
#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/DateTime.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace boleto;

namespace {

constexpr int kTitulos = 100000;

const char* const kBancos[] = {"707", "237", "001", "004", "275", "356", "033", "341", "453", "422",
                               "399", "479", "409", "347", "653", "745", "748", "756", "104", "246",
                               "212", "643", "224", "021", "604", "329", "457", "094"};

std::vector<TTitulo> titulos() {
    std::vector<TTitulo> v;
    v.reserve(kTitulos);
    for (int i = 0; i < kTitulos; ++i) {
        TTitulo t;
        TContaBancaria& conta = t.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(QString::fromLatin1(kBancos[i % 28]));
        conta.CodigoAgencia = QString::number(1000 + i % 9000);
        conta.DigitoAgencia = QString::number(i % 10);
        conta.PostoAgencia = QStringLiteral("02");
        conta.NumeroConta = QString::number(10000 + (i * 37) % 90000);
        conta.DigitoConta = QString::number(i % 7);
        conta.TipoContrato = QStringLiteral("01");
        conta.NumeroContrato = QStringLiteral("1234567");
        conta.DigitoContrato = QStringLiteral("3");
        t.Cedente.CodigoCedente = QString::number(1000000 + (i * 13) % 9000000);
        t.Cedente.DigitoCodigoCedente = QString::number(i % 9);
        t.Cedente.CodigoConvenio = i % 3 ? QStringLiteral("1234567") : QStringLiteral("123456");
        t.Cedente.CodigoEmpresaBanco = QStringLiteral("00012345");
        t.Carteira = QString::number(10 + i % 90);
        t.NossoNumero = QString::number(10000000 + i);
        t.Parcela = QStringLiteral("001");
        t.DataJuliana = QStringLiteral("1815");
        t.DataVencimento = base::EncodeDate(2025, 1 + i % 12, 1 + i % 28);
        t.ValorDocumento = TCurrency::FromCents(100 + i * 17);
        v.push_back(std::move(t));
    }
    return v;
}

void BM_CodigosELinhas(benchmark::State& state) {
    std::vector<TTitulo> v = titulos();
    for (auto _ : state) {
        for (TTitulo& t : v) {
            const TCobCodBar cb = t.CodigoBarra();
            benchmark::DoNotOptimize(cb.LinhaDigitavel());
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CodigosELinhas)->Unit(benchmark::kMillisecond);

// The same work on 28 titles held in cache, 100,000 times over: the cost without the
// memory traffic of 100,000 distinct titles.
void BM_CodigosELinhasEmCache(benchmark::State& state) {
    std::vector<TTitulo> todos = titulos();
    std::vector<TTitulo> v(todos.begin(), todos.begin() + 28);
    for (auto _ : state) {
        for (int i = 0; i < kTitulos; ++i) {
            const TCobCodBar cb = v[size_t(i % 28)].CodigoBarra();
            benchmark::DoNotOptimize(cb.LinhaDigitavel());
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CodigosELinhasEmCache)->Unit(benchmark::kMillisecond);

// Baseline: only the four check digits of each code and line, over the finished codes.
void BM_AritmeticaDosDigitos(benchmark::State& state) {
    std::vector<TTitulo> v = titulos();
    std::vector<QString> sem, c1, c2, c3;
    for (TTitulo& t : v) {
        const QString c = t.CodigoBarra().Codigo;
        sem.push_back(c.left(4) + c.mid(5));
        c1.push_back(c.left(4) + c.mid(19, 5));
        c2.push_back(c.mid(24, 10));
        c3.push_back(c.mid(34, 10));
    }
    for (auto _ : state) {
        int soma = 0;
        for (size_t i = 0; i < v.size(); ++i)
            soma += digitos::Modulo11(sem[i], 9) + digitos::Modulo10(c1[i]) + digitos::Modulo10(c2[i]) +
                    digitos::Modulo10(c3[i]);
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_AritmeticaDosDigitos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
