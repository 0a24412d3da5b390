// Remittance files and bar codes of 100,000 titles by the batch path, against a baseline
// measured in the same run that reads the same fields of the same list and does only the
// bare work: the fixed-width byte copies of the records (no fitting, no codes, no checks)
// and the check-digit arithmetic of the codes. Each benchmark reports razao (batch time over
// baseline time, alternating in each iteration). The file of each layout is validated once,
// outside the timing, by the tests' independent checker.
#include "bench/boleto/TitulosRemessa.h"
#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CampoDigitos.h"
#include "module/boleto/LoteTitulos.h"
#include "tests/module/boleto/ChecadorCnab.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

using namespace boleto;

namespace {

constexpr int kTitulos = 100000;
using L = TLoteTitulos;

// One remittance file: a collection and its titles as a batch list.
struct Arquivo {
    TCobranca cobranca;
    std::unique_ptr<TLoteTitulos> lote;
};
// A bank's 100,000 titles: one CNAB400 file, or four CNAB240 files of 25,000 (a CNAB240
// batch numbers its records in five digits, so one file holds at most 49,999 titles).
using Dados = std::vector<std::unique_ptr<Arquivo>>;

// Built once a bank; each batch file checked once.
Dados& dados(const char* banco) {
    static std::map<std::string, Dados> cache;
    Dados& d = cache[banco];
    if (d.empty()) {
        const bool caixa = QLatin1String(banco) == QLatin1String("104");
        const int arquivos = caixa ? 4 : 1;
        for (int k = 0; k < arquivos; ++k) {
            auto a = std::make_unique<Arquivo>();
            TCobranca& c = a->cobranca;
            c.LayoutArquivo = caixa ? laCNAB240 : laCNAB400;
            c.TipoMovimento = tmRemessa;
            c.NumeroArquivo = k + 1;
            c.DataArquivo = base::EncodeDate(2025, 3, 4);
            bench::CriarTitulosRemessa(c.Titulos, banco, kTitulos / arquivos);
            a->lote = std::make_unique<TLoteTitulos>(c.Titulos);
            QByteArray bytes;
            QByteArray codigos;
            if (!RemessaLote(c, *a->lote, bytes) || !CodigosBarrasLote(*a->lote, codigos)) {
                std::fprintf(stderr, "bench: the batch path refused the titles of %s\n", banco);
                std::exit(1);
            }
            const auto problemas = checador::ChecarRemessa(bytes.toStdString());
            if (!problemas.empty()) {
                std::fprintf(stderr, "bench: the file of %s fails the checker: %s\n", banco, problemas.front().c_str());
                std::exit(1);
            }
            d.push_back(std::move(a));
        }
    }
    return d;
}

// The bare record work: a template record copied, then each field's bytes copied to its
// position as they stand (the same fields and widths the detail records hold).
struct CampoBase {
    int pos, largura;
    L::Campo campo;
};
constexpr CampoBase kCamposItau[] = {
    {4, 14, L::cCedenteCPFCGC}, {18, 4, L::cAgencia},        {24, 5, L::cConta},         {29, 1, L::cDigitoConta},
    {38, 25, L::cSeuNumero},    {63, 8, L::cNossoNumero},    {84, 3, L::cCarteira},      {111, 10, L::cNumeroDocumento},
    {140, 3, L::cBanco},        {221, 14, L::cSacadoCPFCGC}, {235, 30, L::cSacadoNome},  {275, 40, L::cSacadoEndereco},
    {315, 12, L::cSacadoBairro}, {327, 8, L::cSacadoCEP},    {335, 15, L::cSacadoCidade}, {350, 2, L::cSacadoEstado},
};
constexpr CampoBase kCamposP[] = {
    {18, 5, L::cAgencia},     {23, 1, L::cDigitoAgencia}, {24, 12, L::cConta},     {36, 1, L::cDigitoConta},
    {47, 11, L::cNossoNumero}, {63, 11, L::cSeuNumero},   {196, 25, L::cSeuNumero},
};
constexpr CampoBase kCamposQ[] = {
    {19, 15, L::cSacadoCPFCGC}, {34, 40, L::cSacadoNome},   {74, 40, L::cSacadoEndereco}, {114, 15, L::cSacadoBairro},
    {129, 8, L::cSacadoCEP},    {137, 15, L::cSacadoCidade}, {152, 2, L::cSacadoEstado},
};

template <size_t N>
void copiarCampos(char* r, const L& lote, const L::Titulo& t, const CampoBase (&campos)[N]) {
    for (const CampoBase& c : campos) {
        const int n = t.Tamanho[c.campo] < c.largura ? t.Tamanho[c.campo] : c.largura;
        std::memcpy(r + c.pos - 1, lote.Texto(t, c.campo), size_t(n));
    }
}

// The amounts (the tail of their digits) and dates (their digits) of a record, copied.
struct NumeroBase {
    int pos, largura;
    int valor;  // a TLoteTitulos::Valor, or -1
    int data;   // a TLoteTitulos::Data, or -1
};
constexpr NumeroBase kNumerosItau[] = {
    {121, 6, -1, L::dVencimento}, {127, 13, L::vDocumento, -1}, {151, 6, -1, L::dDocumento},
    {161, 13, L::vMoraJuros, -1}, {174, 6, -1, L::dDesconto},   {180, 13, L::vDesconto, -1},
    {193, 13, L::vIOF, -1},       {206, 13, L::vAbatimento, -1},
};
constexpr NumeroBase kNumerosP[] = {
    {78, 8, -1, L::dVencimento},  {86, 15, L::vDocumento, -1},  {110, 8, -1, L::dDocumento},
    {119, 8, -1, L::dMoraJuros},  {127, 15, L::vMoraJuros, -1}, {143, 8, -1, L::dDesconto},
    {151, 15, L::vDesconto, -1},  {166, 15, L::vIOF, -1},       {181, 15, L::vAbatimento, -1},
};

template <size_t N>
void copiarNumeros(char* r, const L& lote, const L::Titulo& t, const NumeroBase (&numeros)[N]) {
    for (const NumeroBase& n : numeros) {
        const char* s = n.valor >= 0 ? lote.Digitos(t, L::Valor(n.valor)) + L::kDigitosValor - n.largura
                                     : lote.DataTexto(t, L::Data(n.data));
        std::memcpy(r + n.pos - 1, s, size_t(n.largura));
    }
}

// A number's digits at their place.
void numero(char* r, std::int64_t v, int n) {
    for (int i = n - 1; i >= 0; --i, v /= 10) r[i] = char('0' + v % 10);
}

void baseRemessa(const L& lote, bool cnab240, QByteArray& saida) {
    const int tamanho = cnab240 ? 484 : 402;
    saida.resize(qsizetype(lote.Count()) * tamanho);
    char modelo[484];
    std::memset(modelo, ' ', sizeof modelo);
    modelo[400] = modelo[240] = modelo[482] = '\r';
    modelo[401] = modelo[241] = modelo[483] = '\n';
    char* r = saida.data();
    for (int i = 0; i < lote.Count(); ++i, r += tamanho) {
        const L::Titulo& t = lote[i];
        std::memcpy(r, modelo, size_t(tamanho));
        if (cnab240) {
            copiarCampos(r, lote, t, kCamposP);
            copiarNumeros(r, lote, t, kNumerosP);
            copiarCampos(r + 242, lote, t, kCamposQ);
        } else {
            copiarCampos(r, lote, t, kCamposItau);
            copiarNumeros(r, lote, t, kNumerosItau);
        }
    }
}

// The codes' arithmetic: the free field's check digits and the general digit over digits
// read from the list, and the 44 characters written.
void baseCodigos(const L& lote, const char* banco, QByteArray& saida) {
    saida.resize(qsizetype(lote.Count()) * 44);
    char* out = saida.data();
    const bool caixa = std::strcmp(banco, "104") == 0;
    for (int i = 0; i < lote.Count(); ++i, out += 44) {
        const L::Titulo& t = lote[i];
        std::uint8_t d[44] = {};
        const auto ler = [&](L::Campo c, int pos, int n) {
            const char* s = lote.Texto(t, c);
            const int tam = t.Tamanho[c] < n ? t.Tamanho[c] : n;
            for (int k = 0; k < tam; ++k) d[pos + n - tam + k] = std::uint8_t(s[k] - '0');
        };
        ler(L::cNossoNumero, 19, caixa ? 17 : 8);
        ler(L::cAgencia, 27, 4);
        ler(L::cConta, 31, 5);
        numero(reinterpret_cast<char*>(d) + 9, t.Centavos[L::vDocumento], 10);
        if (caixa) d[43] = std::uint8_t(digitos::Modulo11(d + 19, 24, 9));
        else {
            d[30] = std::uint8_t(digitos::Modulo10(d + 19, 20));
            d[40] = std::uint8_t(digitos::Modulo10(d + 27, 9));
        }
        d[4] = std::uint8_t(digitos::Modulo11(d, 44, 9));
        for (int k = 0; k < 44; ++k) out[k] = char('0' + (d[k] & 0x0F) % 10);
    }
}

template <class Lote, class Base>
void medir(benchmark::State& state, Lote&& lote, Base&& baseline) {
    double tLote = 0, tBase = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        lote();
        const auto t1 = std::chrono::steady_clock::now();
        baseline();
        const auto t2 = std::chrono::steady_clock::now();
        tLote += std::chrono::duration<double>(t1 - t0).count();
        tBase += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations()) * kTitulos;
    state.SetItemsProcessed(int64_t(n));
    state.counters["titulos_por_s"] = n / tLote;
    state.counters["base_por_s"] = n / tBase;
    state.counters["razao"] = tLote / tBase;
}

void BM_Remessa(benchmark::State& state, const char* banco) {
    Dados& d = dados(banco);
    QByteArray a, b;
    medir(
        state,
        [&] {
            for (const auto& arquivo : d) {
                a.clear();
                if (!RemessaLote(arquivo->cobranca, *arquivo->lote, a)) state.SkipWithError("batch path refused");
                benchmark::DoNotOptimize(a.data());
            }
        },
        [&] {
            for (const auto& arquivo : d) {
                baseRemessa(*arquivo->lote, arquivo->cobranca.LayoutArquivo == laCNAB240, b);
                benchmark::DoNotOptimize(b.data());
            }
        });
}
BENCHMARK_CAPTURE(BM_Remessa, itau_341_cnab400, "341")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Remessa, voiter_653_cnab400, "653")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Remessa, caixa_104_cnab240, "104")->Unit(benchmark::kMillisecond);

void BM_CodigosDeBarras(benchmark::State& state, const char* banco) {
    Dados& d = dados(banco);
    QByteArray a, b;
    medir(
        state,
        [&] {
            for (const auto& arquivo : d) {
                a.clear();
                if (!CodigosBarrasLote(*arquivo->lote, a)) state.SkipWithError("batch path refused");
                benchmark::DoNotOptimize(a.data());
            }
        },
        [&] {
            for (const auto& arquivo : d) {
                baseCodigos(*arquivo->lote, banco, b);
                benchmark::DoNotOptimize(b.data());
            }
        });
}
BENCHMARK_CAPTURE(BM_CodigosDeBarras, itau_341, "341")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CodigosDeBarras, voiter_653, "653")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CodigosDeBarras, caixa_104, "104")->Unit(benchmark::kMillisecond);

// The per-title reference (TTitulo, one record text a title) for comparison.
void BM_RemessaReferencia341(benchmark::State& state) {
    Dados& d = dados("341");
    for (auto _ : state) {
        QStringList linhas;
        QByteArray bytes;
        const TBancoClasse* classe = ClasseBanco(QStringLiteral("341"));
        classe->GerarRemessa(d.front()->cobranca, linhas);
        for (const QString& l : linhas) bytes += l.toLatin1() + "\r\n";
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_RemessaReferencia341)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
