// Codes and typeable lines for 100,000 distinct titles across the 28 banks, against the floor
// of the same work, measured in the same run.
//
// The floor reads, title by title, the fields the free fields are made of (bank, agency,
// account and its digit, cedente code, agreement, own number, wallet, due date and amount)
// as digit values, and computes every check digit the title needs: its own number's digit by
// the bank's rule, the free field's own check digits, the general Modulo 11 digit and the
// line's three Modulo 10 digits. The digits those computations run over are laid out
// beforehand in one flat array (straight integer loops, no text, no allocation); setup checks
// each digit against what the engine prints, so both sides compute the same digits.
#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CobBancos.h"
#include "module/boleto/Cobranca.h"
#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/DateTime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace boleto;

namespace {

constexpr int kTitulos = 100000;

const char* const kBancos[] = {"707", "237", "001", "004", "275", "356", "033", "341", "453", "422",
                               "399", "479", "409", "347", "653", "745", "748", "756", "104", "246",
                               "212", "643", "224", "021", "604", "329", "457", "094"};

// Titles whose fields vary with the index, including the layout variants a bank chooses by
// the title (agreement length, long own numbers, registered or not, seven-digit cedents).
std::vector<TTitulo> criarTitulos() {
    std::vector<TTitulo> v;
    v.reserve(kTitulos);
    for (int i = 0; i < kTitulos; ++i) {
        TTitulo t;
        const int k = i / 28;
        TContaBancaria& conta = t.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(QString::fromLatin1(kBancos[i % 28]));
        conta.CodigoAgencia = QString::number(1000 + (i * 7) % 9000);
        conta.DigitoAgencia = QString::number(i % 10);
        conta.PostoAgencia = QString::number(10 + k % 90);
        conta.NumeroConta = QString::number(10000 + (i * 37) % 90000);
        conta.DigitoConta = QString::number(k % 7);
        conta.TipoContrato = QStringLiteral("01");
        conta.NumeroContrato = QString::number(1000000 + (i * 11) % 9000000);
        conta.DigitoContrato = QString::number(k % 10);
        t.Cedente.CodigoCedente = QString::number(1000000 + (i * 13) % 9000000);
        t.Cedente.DigitoCodigoCedente = QString::number(k % 9);
        t.Cedente.CodigoConvenio = k % 3 ? QStringLiteral("1234567") : QStringLiteral("123456");
        t.Cedente.CodigoEmpresaBanco = QString::number(10000000 + (i * 3) % 90000000);
        t.Cedente.Cedente7posicoes = k % 2 == 0;
        t.Carteira = QString::number(10 + k % 90);
        t.NossoNumero = k % 4 == 0 ? QString::number(100000000000LL + i * 7919LL) : QString::number(1000000 + i);
        t.CobrancaRegistrada = k % 5 ? 1 : 0;
        t.Parcela = QString::number(1 + k % 12).rightJustified(3, QLatin1Char('0'));
        t.DataJuliana = QString::number(1000 + k % 3650);
        t.DataVencimento = base::EncodeDate(2024 + k % 3, 1 + i % 12, 1 + i % 28);
        t.ValorDocumento = TCurrency::FromCents(100 + i * 17);
        v.push_back(std::move(t));
    }
    return v;
}

// ---- The bare arithmetic ----------------------------------------------------------------

enum class Regra : std::uint8_t {
    Modulo10,             // 2,1 from the right, products' digits summed; 10 - sum mod 10
    Modulo11,             // weights 2..base from the right; 11 - remainder, 10 and 11 give 0
    Modulo11Alternativo,  // remainder 0 gives 1, 1 gives 0
    Resto11,              // the remainder itself (rule P, the ASBACE key's second digit)
    Modulo10Pesos,        // 0,1,9,7,3,... from the left; 10 - sum mod 10, 0 for 10
    Pesos3197,            // 3,1,9,7 from the left; 11 - remainder, over 9 gives 0
    Geral,                // the bar code's digit: as Modulo11 base 9, but 0, 10 and 11 give 1
};

struct Conta {
    std::uint32_t inicio;  // into the flat digit array
    std::uint8_t tamanho;
    Regra regra;
    std::uint8_t base;
};

int calcular(const Conta& c, const std::uint8_t* d) {
    const int n = c.tamanho;
    int soma = 0;
    switch (c.regra) {
    case Regra::Modulo10: {
        bool dobra = true;
        for (int i = n - 1; i >= 0; --i, dobra = !dobra) {
            const int p = dobra ? d[i] * 2 : d[i];
            soma += p > 9 ? p - 9 : p;
        }
        return soma % 10 == 0 ? 0 : 10 - soma % 10;
    }
    case Regra::Modulo10Pesos: {
        static constexpr int kPesos[21] = {0, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3};
        for (int i = 0; i < n; ++i) soma += d[i] * kPesos[i];
        return soma % 10 == 0 ? 0 : 10 - soma % 10;
    }
    case Regra::Pesos3197: {
        static constexpr int kPesos[4] = {3, 1, 9, 7};
        for (int i = 0; i < n; ++i) soma += d[i] * kPesos[i % 4];
        const int r = 11 - soma % 11;
        return r > 9 ? 0 : r;
    }
    default: break;
    }
    int peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        soma += d[i] * peso;
        peso = peso == c.base ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    switch (c.regra) {
    case Regra::Modulo11: return resto < 2 ? 0 : 11 - resto;
    case Regra::Modulo11Alternativo: return resto == 0 ? 1 : resto == 1 ? 0 : 11 - resto;
    case Regra::Resto11: return resto;
    default: return resto < 2 ? 1 : 11 - resto;
    }
}

// The digits of every title's check-digit computations, laid out once.
struct Aritmetica {
    std::vector<std::uint8_t> digitos;
    std::vector<Conta> contas;

    // Appends one computation over `texto` (digits only) and returns its result, which the
    // caller checks against the engine.
    int conta(const QString& texto, Regra regra, int base = 9) {
        const auto inicio = std::uint32_t(digitos.size());
        for (QChar c : texto) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) falhar("not a digit", texto);
            digitos.push_back(std::uint8_t(c.unicode() - '0'));
        }
        contas.push_back({inicio, std::uint8_t(texto.size()), regra, std::uint8_t(base)});
        return calcular(contas.back(), digitos.data() + inicio);
    }

    [[noreturn]] static void falhar(const char* o, const QString& onde) {
        std::fprintf(stderr, "baseline setup: %s: %s\n", o, qPrintable(onde));
        std::abort();
    }
    static void confere(int calculado, QChar esperado, const QString& onde) {
        if (QChar(char16_t(u'0' + calculado)) != esperado) falhar("digit differs from the engine", onde);
    }
};

QString Z(const QString& s, int n) { return AjustarTexto(s, n, false, QLatin1Char('0')); }

// The check digits of one title by its bank's rule, each checked against the engine's own
// number digit, free field, code and line.
void montarContas(TTitulo& t, Aritmetica& a) {
    const TContaBancaria& conta = t.Cedente.ContaBancaria;
    const TCedente& ced = t.Cedente;
    const QString codigo = t.CodigoBarra().Codigo;
    const QString linha = TCobCodBar(codigo).LinhaDigitavel();
    const QString dnn = t.CalcularDigitoNossoNumero();
    const QString ag4 = Z(conta.CodigoAgencia, 4);
    const QString& nn = t.NossoNumero;
    const auto proprio = [&](const QString& texto, Regra regra, int base = 9) {
        int d = a.conta(texto, regra, base);
        if (regra == Regra::Resto11) d = d == 0 ? 0 : d == 1 ? -1 : 11 - d;  // rule P
        if (d < 0 ? dnn != QStringLiteral("P") : dnn != QString(QChar(char16_t(u'0' + d)))) Aritmetica::falhar("own number digit", codigo);
    };
    const auto doCampo = [&](const QString& texto, Regra regra, int posicao, int base = 9) {
        Aritmetica::confere(a.conta(texto, regra, base), codigo[posicao], codigo);
    };

    switch (conta.Banco.Codigo().toInt()) {
    case 707: case 224: case 246: case 212: case 643: case 604:
        proprio(ag4 + Z(t.Carteira, 3) + Z(nn, 10), Regra::Modulo10);  // also the free field's digit
        break;
    case 237: case 329: case 457: proprio(Z(t.Carteira, 2) + Z(nn, 11), Regra::Resto11, 7); break;
    case 94: proprio(Z(t.Carteira, 2) + Z(nn, 10), Regra::Resto11, 7); break;
    case 1: proprio(Z(nn, ced.CodigoConvenio.size() == 7 ? 17 : 11), Regra::Modulo11); break;
    case 4: proprio(Z(nn, 7), Regra::Modulo11); break;
    case 275: proprio(Z(nn, 15) + ag4 + Z(conta.NumeroConta, 7), Regra::Modulo10); break;
    case 356:
        proprio(Z(nn, 15) + ag4 + Z(conta.NumeroConta, 7), Regra::Modulo10);
        doCampo(Z(nn, 13) + ag4 + Z(conta.NumeroConta, 7), Regra::Modulo10, 30);
        break;
    case 33: proprio(Z(nn, nn.size() > 7 ? 12 : 7), Regra::Modulo11); break;
    case 341:
        proprio(ag4 + Z(conta.NumeroConta, 5) + Z(t.Carteira, 3) + Z(nn, 8), Regra::Modulo10);
        doCampo(ag4 + Z(conta.NumeroConta, 5), Regra::Modulo10, 40);
        break;
    case 453:
        proprio(ag4 + Z(conta.TipoContrato, 2) + Z(conta.NumeroContrato, 7) + Z(conta.DigitoContrato, 1) + Z(nn, 7),
                Regra::Modulo10Pesos);
        break;
    case 422: proprio(Z(nn, 8), Regra::Modulo11Alternativo); break;
    case 399:
        if (t.CobrancaRegistrada != 0) proprio(Z(nn, 10), Regra::Modulo11, 7);
        else proprio(nn, Regra::Modulo11);
        break;
    case 479: proprio(Z(nn, 8), Regra::Modulo11); break;
    case 409:
        proprio(Z(nn, 10), Regra::Modulo11);
        doCampo(u'1' + Z(nn, 10) + dnn, Regra::Modulo11, 43);
        break;
    case 347:
        proprio(Z(t.Carteira, 2) + Z(nn, 6), Regra::Modulo11);
        doCampo(Z(nn, 13) + ag4 + Z(ced.CodigoCedente, 7), Regra::Modulo10, 30);
        break;
    case 653: proprio(Z(nn, 8), Regra::Modulo10); break;
    case 745: proprio(Z(nn, 11), Regra::Modulo11); break;
    case 748: {
        const QString cod = Z(ced.CodigoCedente, 5) == u"00000" ? Z(conta.NumeroConta, 5) : Z(ced.CodigoCedente, 5);
        proprio(ag4 + Z(conta.PostoAgencia, 2) + cod + Z(nn, 8), Regra::Modulo11);
        doCampo(codigo.mid(19, 24), Regra::Modulo11, 43);
        break;
    }
    case 756:
        proprio(ag4 + Z(ced.CodigoCedente, 9) + Z(ced.DigitoCodigoCedente, 1) + Z(nn, 7), Regra::Pesos3197);
        break;
    case 104:
        proprio(Z(nn, 17), Regra::Modulo11);
        doCampo(codigo.mid(19, 24), Regra::Modulo11, 43);
        break;
    case 21: {
        // Two own-number digits, the second over the first; the ASBACE key's two digits.
        Aritmetica::confere(a.conta(Z(nn, 8), Regra::Modulo11), dnn[0], codigo);
        Aritmetica::confere(a.conta(Z(nn, 8) + dnn[0], Regra::Modulo11, 10), dnn[1], codigo);
        // The second key digit is taken again while its remainder is 1, the first raised by one.
        const QString chave = codigo.mid(19, 23);
        int d1 = a.conta(chave, Regra::Modulo10);
        int resto = a.conta(chave + QChar(char16_t(u'0' + d1)), Regra::Resto11, 7);
        for (int tentativa = 0; resto == 1 && tentativa < 10; ++tentativa) {
            d1 = (d1 + 1) % 10;
            resto = a.conta(chave + QChar(char16_t(u'0' + d1)), Regra::Resto11, 7);
        }
        Aritmetica::confere(d1, codigo[42], codigo);
        Aritmetica::confere(resto == 0 ? 0 : 11 - resto, codigo[43], codigo);
        break;
    }
    default: Aritmetica::falhar("bank without a rule here", conta.Banco.Codigo());
    }
    Aritmetica::confere(a.conta(codigo.left(4) + codigo.mid(5), Regra::Geral), codigo[4], codigo);
    Aritmetica::confere(a.conta(codigo.left(4) + codigo.mid(19, 5), Regra::Modulo10), linha[10], linha);
    Aritmetica::confere(a.conta(codigo.mid(24, 10), Regra::Modulo10), linha[23], linha);
    Aritmetica::confere(a.conta(codigo.mid(34, 10), Regra::Modulo10), linha[36], linha);
}

struct Dados {
    std::vector<TTitulo> titulos = criarTitulos();
    Aritmetica aritmetica;
    std::vector<std::uint32_t> primeiraConta;  // per title, its first computation; one past the end last
    Dados() {
        for (TTitulo& t : titulos) {
            primeiraConta.push_back(std::uint32_t(aritmetica.contas.size()));
            montarContas(t, aritmetica);
        }
        primeiraConta.push_back(std::uint32_t(aritmetica.contas.size()));
    }
};

// The characters of a title's field as digit values, as any code maker must read them.
inline unsigned lerDigitos(const QString& s) {
    unsigned soma = 0;
    for (QChar c : s) soma += unsigned(c.unicode() - u'0');
    return soma;
}

unsigned lerCampos(const TTitulo& t) {
    const TContaBancaria& conta = t.Cedente.ContaBancaria;
    return lerDigitos(conta.Banco.Codigo()) + lerDigitos(conta.CodigoAgencia) + lerDigitos(conta.NumeroConta) +
           lerDigitos(conta.DigitoConta) + lerDigitos(t.Cedente.CodigoCedente) + lerDigitos(t.Cedente.CodigoConvenio) +
           lerDigitos(t.NossoNumero) + lerDigitos(t.Carteira) + unsigned(t.DataVencimento) +
           unsigned(t.ValorDocumento.Units());
}

// The floor: each title's fields read, then its check digits.
unsigned piso(const Dados& d) {
    const std::uint8_t* digitos = d.aritmetica.digitos.data();
    unsigned soma = 0;
    for (size_t i = 0; i < d.titulos.size(); ++i) {
        soma += lerCampos(d.titulos[i]);
        for (std::uint32_t k = d.primeiraConta[i]; k < d.primeiraConta[i + 1]; ++k) {
            const Conta& c = d.aritmetica.contas[k];
            soma += unsigned(calcular(c, digitos + c.inicio));
        }
    }
    return soma;
}

Dados& dados() {
    static Dados d;
    return d;
}

void codigosELinhas(std::vector<TTitulo>& titulos) {
    for (TTitulo& t : titulos) {
        const TCobCodBar cb = t.CodigoBarra();
        benchmark::DoNotOptimize(cb.Codigo.constData());
        const QString linha = cb.LinhaDigitavel();
        benchmark::DoNotOptimize(linha.constData());
    }
}

int aritmetica(const Aritmetica& a) {
    const std::uint8_t* d = a.digitos.data();
    int soma = 0;
    for (const Conta& c : a.contas) soma += calcular(c, d + c.inicio);
    return soma;
}

// The engine: bar code and typeable line of every title, as a caller gets them.
void BM_CodigosELinhas(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) codigosELinhas(d.titulos);
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CodigosELinhas)->Unit(benchmark::kMillisecond);

// The floor: the same titles' fields read and their check digits computed.
void BM_PisoLeituraEAritmetica(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) benchmark::DoNotOptimize(piso(d));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_PisoLeituraEAritmetica)->Unit(benchmark::kMillisecond);

// Diagnostic: the check digits alone, from the flat array (no title read).
void BM_AritmeticaDosDigitos(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) benchmark::DoNotOptimize(aritmetica(d.aritmetica));
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["contas_por_titulo"] = double(d.aritmetica.contas.size()) / kTitulos;
    state.counters["digitos_por_titulo"] = double(d.aritmetica.digitos.size()) / kTitulos;
}
BENCHMARK(BM_AritmeticaDosDigitos)->Unit(benchmark::kMillisecond);

// The engine and the floor, alternating in each iteration: titles per second of each and
// their ratio.
void BM_Razao(benchmark::State& state) {
    Dados& d = dados();
    using Relogio = std::chrono::steady_clock;
    double motor = 0, base = 0;
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        codigosELinhas(d.titulos);
        const auto t1 = Relogio::now();
        benchmark::DoNotOptimize(piso(d));
        const auto t2 = Relogio::now();
        motor += std::chrono::duration<double>(t1 - t0).count();
        base += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations()) * kTitulos;
    state.counters["titulos_por_s"] = n / motor;
    state.counters["piso_por_s"] = n / base;
    state.counters["razao"] = motor / base;
}
BENCHMARK(BM_Razao)->Unit(benchmark::kMillisecond);

// Diagnostic: only reading, from the same 100,000 titles, the characters of the fields most
// free fields are made of (bank, agency, account and its digit, cedente code, agreement,
// own number, wallet) and the due date and amount. This is the memory traffic the engine
// cannot avoid with titles laid out as they are; the arithmetic's flat array has none of it.
void BM_LeituraDosCampos(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        unsigned soma = 0;
        const auto ler = [&soma](const QString& s) {
            for (QChar c : s) soma += c.unicode();
        };
        for (const TTitulo& t : d.titulos) {
            const TContaBancaria& conta = t.Cedente.ContaBancaria;
            ler(conta.Banco.Codigo());
            ler(conta.CodigoAgencia);
            ler(conta.NumeroConta);
            ler(conta.DigitoConta);
            ler(t.Cedente.CodigoCedente);
            ler(t.Cedente.CodigoConvenio);
            ler(t.NossoNumero);
            ler(t.Carteira);
            soma += unsigned(t.DataVencimento) + unsigned(t.ValorDocumento.Units());
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_LeituraDosCampos)->Unit(benchmark::kMillisecond);

// The engine on 28 titles held in cache, 100,000 times over: its cost without the memory
// traffic of 100,000 distinct titles (diagnostic; not the figure to quote).
void BM_CodigosELinhasEmCache(benchmark::State& state) {
    Dados& d = dados();
    std::vector<TTitulo> v(d.titulos.begin(), d.titulos.begin() + 28);
    for (auto _ : state) {
        for (int i = 0; i < kTitulos; ++i) {
            const TCobCodBar cb = v[size_t(i % 28)].CodigoBarra();
            benchmark::DoNotOptimize(cb.Codigo.constData());
            const QString linha = cb.LinhaDigitavel();
            benchmark::DoNotOptimize(linha.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CodigosELinhasEmCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
