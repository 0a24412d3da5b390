#include "module/boleto/LoteTitulos.h"

#include "module/boleto/ArquivoCnab.h"
#include "module/boleto/ArquivoTexto.h"
#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CampoDigitos.h"
#include "module/boleto/CobrancaRotinas.h"

#include <array>
#include <cmath>
#include <cstring>

namespace boleto {
namespace {

using L = TLoteTitulos;

// The text as AjustarTexto prints it, before fitting: trimmed, upper case, accents folded.
QString normalizado(QStringView s) {
    const auto apara = [](QStringView v) {
        qsizetype b = 0, e = v.size();
        while (b < e && v[b].unicode() <= ' ') ++b;
        while (e > b && v[e - 1].unicode() <= ' ') --e;
        return v.mid(b, e - b);
    };
    QStringView t = apara(s);
    QString maiusculo;
    for (QChar c : t)
        if (c.unicode() >= 128) {
            maiusculo = t.toString().toUpper();
            t = apara(maiusculo);
            break;
        }
    return AjustarTexto(s, int(t.size()), true, QLatin1Char(' '));
}

std::int32_t dias(TDateTime d) { return std::int32_t(std::floor(d)); }

// Day, month and year of a day count (0: 1899-12-30).
void civil(std::int32_t n, int& ano, int& mes, int& dia) {
    long z = long(n) - 25569 + 719468;  // days from 0000-03-01
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    dia = int(doy - (153 * mp + 2) / 5 + 1);
    mes = int(mp < 10 ? mp + 3 : mp - 9);
    ano = int(yoe + era * 400 + (mes <= 2 ? 1 : 0));
}

// ---- the record writer: fixed-width byte fields into a record --------------------------

class TRegistro {
public:
    TRegistro(char* r, const L& lote, const L::Titulo& t) : r_(r), lote_(lote), t_(t) {}

    // Left-aligned, filled with `fill` (the head is kept).
    void Esq(int pos, int n, L::Campo c, char fill = ' ') {
        const int tam = t_.Tamanho[c];
        const int usar = tam < n ? tam : n;
        std::memcpy(r_ + pos - 1, lote_.Texto(t_, c), size_t(usar));
        std::memset(r_ + pos - 1 + usar, fill, size_t(n - usar));
    }
    // Right-aligned, filled with `fill` (the tail is kept).
    void Dir(int pos, int n, L::Campo c, char fill = '0') {
        const int tam = t_.Tamanho[c];
        const int usar = tam < n ? tam : n;
        std::memset(r_ + pos - 1, fill, size_t(n - usar));
        std::memcpy(r_ + pos - 1 + n - usar, lote_.Texto(t_, c) + tam - usar, size_t(usar));
    }
    // A field whose significant digits must all fit (leading zeros and blanks may go).
    bool DirEstrito(int pos, int n, L::Campo c) {
        const char* s = lote_.Texto(t_, c);
        int i = 0;
        const int tam = t_.Tamanho[c];
        while (i < tam && (s[i] == '0' || s[i] == ' ')) ++i;
        if (tam - i > n) return false;
        Dir(pos, n, c);
        return true;
    }
    void Numero(int pos, int n, std::int64_t v) {
        for (int i = n - 1; i >= 0; --i) {
            r_[pos - 1 + i] = char('0' + v % 10);
            v /= 10;
        }
    }
    // An amount in n digits; false when it is below 0 or needs more digits.
    bool Valor(int pos, int n, L::Valor v) {
        const char* d = lote_.Digitos(t_, v);
        if (t_.Centavos[v] < 0) return false;
        for (int i = 0; i < L::kDigitosValor - n; ++i)
            if (d[i] != '0') return false;
        std::memcpy(r_ + pos - 1, d + L::kDigitosValor - n, size_t(n));
        return true;
    }
    // An amount given as cents (a block's amount, which may be left out).
    bool ValorOuZeros(int pos, int n, L::Valor v, bool escrever) {
        if (escrever) return Valor(pos, n, v);
        std::memset(r_ + pos - 1, '0', size_t(n));
        return true;
    }
    void Data(int pos, L::Data d, bool quatro) {
        const char* s = lote_.DataTexto(t_, d);
        std::memcpy(r_ + pos - 1, s, 4);
        if (quatro) std::memcpy(r_ + pos + 3, s + 4, 4);
        else std::memcpy(r_ + pos + 3, s + 6, 2);
    }
    void Codigo(int pos, const char* c) { std::memcpy(r_ + pos - 1, c, std::strlen(c)); }
    void Char(int pos, char c) { r_[pos - 1] = c; }

private:
    char* r_;
    const L& lote_;
    const L::Titulo& t_;
};

const char* tipo2(std::uint8_t t) { return t == tiPessoaFisica ? "01" : t == tiPessoaJuridica ? "02" : "03"; }
char tipo1(std::uint8_t t, char outro) { return t == tiPessoaFisica ? '1' : t == tiPessoaJuridica ? '2' : outro; }

// The title's bank fitted to 3 is `codigo`.
bool doBanco(const L& lote, const L::Titulo& t, const char* codigo) {
    char b[3];
    TRegistro(b, lote, t).Dir(1, 3, L::cBanco);
    return std::memcmp(b, codigo, 3) == 0;
}

// The CNAB400 detail of banks 341 and 653; false when the title needs the reference path.
bool detalheItau(char* r, const L& lote, const L::Titulo& t, const char* banco, int seq) {
    if (!doBanco(lote, t, banco)) return false;
    const char* instrucao = cnab::InstrucaoItau(TTipoOcorrencia(t.Ocorrencia));
    if (!instrucao) return false;
    std::memset(r, ' ', 400);
    TRegistro w(r, lote, t);
    w.Char(1, '1');
    w.Codigo(2, tipo2(t.CedenteTipo));
    w.Dir(4, 14, L::cCedenteCPFCGC);
    w.Dir(18, 4, L::cAgencia);
    w.Codigo(22, "00");
    w.Dir(24, 5, L::cConta);
    w.Esq(29, 1, L::cDigitoConta);
    w.Esq(38, 25, L::cSeuNumero);
    w.Dir(63, 8, L::cNossoNumero);
    std::memset(r + 70, '0', 13);
    w.Dir(84, 3, L::cCarteira);
    w.Char(108, 'I');
    w.Codigo(109, instrucao);
    w.Esq(111, 10, L::cNumeroDocumento);
    w.Data(121, L::dVencimento, false);
    if (!w.Valor(127, 13, L::vDocumento)) return false;
    w.Dir(140, 3, L::cBanco);
    std::memset(r + 142, '0', 5);
    w.Codigo(148, cnab::EspecieItau(TEspecieDocumento(t.Especie)));
    w.Char(150, t.Aceite == adSim ? 'A' : 'N');
    w.Data(151, L::dDocumento, false);
    if (!w.Valor(161, 13, L::vMoraJuros)) return false;
    if (t.Dias[L::dDesconto] == 0) std::memset(r + 173, '0', 6);
    else w.Data(174, L::dDesconto, false);
    if (!w.Valor(180, 13, L::vDesconto) || !w.Valor(193, 13, L::vIOF) || !w.Valor(206, 13, L::vAbatimento))
        return false;
    w.Codigo(219, tipo2(t.SacadoTipo));
    w.Dir(221, 14, L::cSacadoCPFCGC);
    w.Esq(235, 30, L::cSacadoNome);
    w.Esq(275, 40, L::cSacadoEndereco);
    w.Esq(315, 12, L::cSacadoBairro);
    w.Esq(327, 8, L::cSacadoCEP, '0');
    w.Esq(335, 15, L::cSacadoCidade);
    w.Dir(350, 2, L::cSacadoEstado, ' ');
    w.Numero(395, 6, seq);
    return true;
}

// Modulo 11 base 9 of agency (5) and account (12): the agency/account digit of bank 104.
bool digitoAgenciaConta(const L& lote, const L::Titulo& t, char& dv) {
    char b[17];
    TRegistro w(b, lote, t);
    w.Dir(1, 5, L::cAgencia);
    w.Dir(6, 12, L::cConta);
    std::uint8_t d[17];
    for (int i = 0; i < 17; ++i) {
        if (b[i] < '0' || b[i] > '9') return false;
        d[i] = std::uint8_t(b[i] - '0');
    }
    dv = char('0' + digitos::Modulo11(d, 17, 9));
    return true;
}

int diasApos(std::int32_t vencimento, std::int32_t data) { return vencimento >= data ? 0 : data - vencimento; }

// Segments P and Q of bank 104; false when the title needs the reference path.
bool segmentos104(char* p, char* q, const L& lote, const L::Titulo& t, int seqP) {
    if (!doBanco(lote, t, "104")) return false;
    const char* movimento = cnab::b104::Movimento(TTipoOcorrencia(t.Ocorrencia));
    char dv;
    if (!movimento || !digitoAgenciaConta(lote, t, dv)) return false;
    std::memset(p, ' ', 240);
    TRegistro w(p, lote, t);
    w.Codigo(1, "10400013");
    w.Numero(9, 5, seqP);
    w.Char(14, 'P');
    w.Codigo(16, movimento);
    w.Dir(18, 5, L::cAgencia);
    w.Dir(23, 1, L::cDigitoAgencia);
    w.Dir(24, 12, L::cConta);
    w.Dir(36, 1, L::cDigitoConta);
    w.Char(37, dv);
    if (!w.DirEstrito(47, 11, L::cNossoNumero)) return false;
    w.Codigo(58, "111");
    w.Codigo(61, cnab::b104::Emissao(TEmissaoBoleto(t.Emissao)));
    w.Dir(63, 11, L::cSeuNumero);
    w.Data(78, L::dVencimento, true);
    if (!w.Valor(86, 15, L::vDocumento)) return false;
    std::memset(p + 100, '0', 5);
    w.Codigo(107, cnab::b104::Especie(TEspecieDocumento(t.Especie)));
    w.Char(109, t.Aceite == adSim ? 'A' : 'N');
    w.Data(110, L::dDocumento, true);
    const auto bloco = [&](int pos, L::Valor valor, L::Data data, char sem) {
        if (t.Centavos[valor] > 0) {
            w.Char(pos, '1');
            if (t.Dias[data] == 0) std::memset(p + pos, '0', 8);
            else w.Data(pos + 1, data, true);
            return w.Valor(pos + 9, 15, valor);
        }
        w.Char(pos, sem);
        std::memset(p + pos, '0', 23);
        return true;
    };
    if (!bloco(118, L::vMoraJuros, L::dMoraJuros, '4') || !bloco(142, L::vDesconto, L::dDesconto, '0')) return false;
    if (!w.Valor(166, 15, L::vIOF) || !w.Valor(181, 15, L::vAbatimento)) return false;
    w.Esq(196, 25, L::cSeuNumero);
    const int protesto = diasApos(t.Dias[L::dVencimento], t.Dias[L::dProtesto]);
    const int baixa = diasApos(t.Dias[L::dVencimento], t.Dias[L::dBaixa]);
    if (protesto > 99 || baixa > 999) return false;
    w.Char(221, protesto > 0 ? '1' : '3');
    w.Numero(222, 2, protesto);
    w.Char(224, baixa > 0 ? '1' : '2');
    w.Numero(225, 3, baixa);
    w.Codigo(228, "09");

    std::memset(q, ' ', 240);
    TRegistro v(q, lote, t);
    v.Codigo(1, "10400013");
    v.Numero(9, 5, seqP + 1);
    v.Char(14, 'Q');
    v.Codigo(16, movimento);
    v.Char(18, tipo1(t.SacadoTipo, '9'));
    v.Dir(19, 15, L::cSacadoCPFCGC);
    v.Esq(34, 40, L::cSacadoNome);
    v.Esq(74, 40, L::cSacadoEndereco);
    v.Esq(114, 15, L::cSacadoBairro);
    v.Esq(129, 8, L::cSacadoCEP, '0');
    v.Esq(137, 15, L::cSacadoCidade);
    v.Dir(152, 2, L::cSacadoEstado, ' ');
    std::memset(q + 153, '0', 16);
    return true;
}

// ---- bar codes -----------------------------------------------------------------------------

constexpr std::int32_t kDataBaseFator = 35710;  // 1997-10-07

// The field fitted right to n as digit values; false unless its significant part is digits
// that fit (the reference then decides).
bool digitosCampo(const L& lote, const L::Titulo& t, L::Campo c, int n, std::uint8_t* d) {
    const int tam = t.Tamanho[c];
    if (tam > n) return false;
    const char* s = lote.Texto(t, c);
    std::memset(d, 0, size_t(n - tam));
    for (int i = 0; i < tam; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        d[n - tam + i] = std::uint8_t(s[i] - '0');
    }
    return true;
}

bool campoLivre(const L& lote, const L::Titulo& t, const char* banco, std::uint8_t* f) {
    if (std::memcmp(banco, "341", 3) == 0) {
        std::uint8_t b[20];  // agency 4, account 5, wallet 3, own number 8
        if (!digitosCampo(lote, t, L::cAgencia, 4, b) || !digitosCampo(lote, t, L::cConta, 5, b + 4) ||
            !digitosCampo(lote, t, L::cCarteira, 3, b + 9) || !digitosCampo(lote, t, L::cNossoNumero, 8, b + 12))
            return false;
        std::memcpy(f, b + 9, 11);
        f[11] = std::uint8_t(digitos::Modulo10(b, 20));
        std::memcpy(f + 12, b, 9);
        f[21] = std::uint8_t(digitos::Modulo10(b, 9));
        f[22] = f[23] = f[24] = 0;
        return true;
    }
    if (std::memcmp(banco, "653", 3) == 0) {
        f[0] = 3;
        std::memset(f + 1, 0, 4);
        std::memset(f + 21, 0, 4);
        return digitosCampo(lote, t, L::cNossoNumero, 8, f + 5) && digitosCampo(lote, t, L::cCodigoEmpresaBanco, 8, f + 13);
    }
    if (std::memcmp(banco, "104", 3) == 0) {
        if (t.Cedente7posicoes) {
            if (!digitosCampo(lote, t, L::cCodigoCedente, 7, f)) return false;
        } else if (!digitosCampo(lote, t, L::cCodigoCedente, 6, f) || !digitosCampo(lote, t, L::cDigitoCodigoCedente, 1, f + 6)) {
            return false;
        }
        std::uint8_t n[17];
        if (!digitosCampo(lote, t, L::cNossoNumero, 17, n)) return false;
        std::memcpy(f + 7, n + 2, 3);
        f[10] = n[0];
        std::memcpy(f + 11, n + 5, 3);
        f[14] = n[1];
        std::memcpy(f + 15, n + 8, 9);
        f[24] = std::uint8_t(digitos::Modulo11(f, 24, 9));
        return true;
    }
    return false;
}

// The general check digit's weights: 2..9 from the right, cycling, its own place left out.
constexpr auto kPesosGeral = [] {
    std::array<std::uint8_t, 44> w{};
    int peso = 2;
    for (int i = 43; i >= 0; --i) {
        if (i == 4) continue;
        w[size_t(i)] = std::uint8_t(peso);
        peso = peso == 9 ? 2 : peso + 1;
    }
    return w;
}();

bool codigo(const L& lote, const L::Titulo& t, char* out) {
    char banco[3];
    TRegistro(banco, lote, t).Dir(1, 3, L::cBanco);
    std::uint8_t d[44];
    if (!campoLivre(lote, t, banco, d + 19)) return false;
    const std::int32_t venc = t.Dias[L::dVencimento];
    if (venc != 0 && venc < kDataBaseFator) return false;
    const std::int64_t centavos = t.Centavos[L::vDocumento];
    if (centavos < 0 || centavos > 9'999'999'999) return false;
    long long fator = venc == 0 ? 0 : digitos::FatorVencimento(double(venc));
    for (int i = 0; i < 3; ++i) d[i] = std::uint8_t(banco[i] - '0');
    d[3] = 9;
    for (int i = 8; i >= 5; --i, fator /= 10) d[i] = std::uint8_t(fator % 10);
    std::int64_t v = centavos;
    for (int i = 18; i >= 9; --i, v /= 10) d[i] = std::uint8_t(v % 10);
    int soma = 0;
    for (int i = 0; i < 44; ++i) soma += d[i] * kPesosGeral[size_t(i)];
    const int dv = 11 - soma % 11;
    d[4] = std::uint8_t(dv > 9 ? 1 : dv);
    for (int i = 0; i < 44; ++i) out[i] = char('0' + d[i]);
    return true;
}

}  // namespace

TLoteTitulos::TLoteTitulos(const TTituloList& titulos) {
    titulos_.reserve(size_t(titulos.Count()));
    for (int i = 0; i < titulos.Count(); ++i) Adicionar(titulos[i]);
}

void TLoteTitulos::Adicionar(const TTitulo& t) {
    Titulo r{};
    const auto campo = [&](Campo c, QStringView texto) {
        const QString n = normalizado(texto);
        r.Inicio[c] = std::uint32_t(buffer_.size());
        r.Tamanho[c] = std::uint16_t(qMin<qsizetype>(n.size(), 0xFFFF));
        for (qsizetype i = 0; i < r.Tamanho[c]; ++i) buffer_ += char(n[i].unicode());
    };
    const TContaBancaria& conta = t.Cedente.ContaBancaria;
    campo(cCedenteCPFCGC, t.Cedente.NumeroCPFCGC);
    campo(cCedenteNome, t.Cedente.Nome);
    campo(cCodigoCedente, t.Cedente.CodigoCedente);
    campo(cDigitoCodigoCedente, t.Cedente.DigitoCodigoCedente);
    campo(cCodigoEmpresaBanco, t.Cedente.CodigoEmpresaBanco);
    campo(cAgencia, conta.CodigoAgencia);
    campo(cDigitoAgencia, conta.DigitoAgencia);
    campo(cConta, conta.NumeroConta);
    campo(cDigitoConta, conta.DigitoConta);
    campo(cBanco, conta.Banco.Codigo());
    campo(cSeuNumero, t.SeuNumero);
    campo(cNossoNumero, t.NossoNumero);
    campo(cCarteira, t.Carteira);
    campo(cNumeroDocumento, t.NumeroDocumento);
    campo(cSacadoCPFCGC, t.Sacado.NumeroCPFCGC);
    campo(cSacadoNome, t.Sacado.Nome);
    campo(cSacadoEndereco, cnab::EnderecoLinha(t.Sacado.Endereco));
    campo(cSacadoBairro, t.Sacado.Endereco.Bairro);
    campo(cSacadoCEP, t.Sacado.Endereco.CEP());
    campo(cSacadoCidade, t.Sacado.Endereco.Cidade);
    campo(cSacadoEstado, t.Sacado.Endereco.Estado());
    r.Centavos[vDocumento] = t.ValorDocumento.RoundedCents();
    r.Centavos[vMoraJuros] = t.ValorMoraJuros.RoundedCents();
    r.Centavos[vDesconto] = t.ValorDesconto.RoundedCents();
    r.Centavos[vIOF] = t.ValorIOF.RoundedCents();
    r.Centavos[vAbatimento] = t.ValorAbatimento.RoundedCents();
    r.Dias[dVencimento] = dias(t.DataVencimento);
    r.Dias[dDocumento] = dias(t.DataDocumento);
    r.Dias[dDesconto] = dias(t.DataDesconto);
    r.Dias[dMoraJuros] = dias(t.DataMoraJuros);
    r.Dias[dProtesto] = dias(t.DataProtesto);
    r.Dias[dBaixa] = dias(t.DataBaixa);
    r.Numeros = std::uint32_t(buffer_.size());
    for (std::int64_t c : r.Centavos) {
        char d[kDigitosValor];
        std::uint64_t v = c < 0 ? 0 : std::uint64_t(c);
        for (int i = kDigitosValor - 1; i >= 0; --i, v /= 10) d[i] = char('0' + v % 10);
        buffer_.append(d, kDigitosValor);
    }
    for (std::int32_t n : r.Dias) {
        int a, m, dd;
        civil(n, a, m, dd);
        char d[8] = {char('0' + dd / 10), char('0' + dd % 10), char('0' + m / 10), char('0' + m % 10),
                     char('0' + a / 1000 % 10), char('0' + a / 100 % 10), char('0' + a / 10 % 10), char('0' + a % 10)};
        buffer_.append(d, 8);
    }
    r.CedenteTipo = std::uint8_t(t.Cedente.TipoInscricao);
    r.SacadoTipo = std::uint8_t(t.Sacado.TipoInscricao);
    r.Ocorrencia = std::uint8_t(t.TipoOcorrencia);
    r.Especie = std::uint8_t(t.EspecieDocumento);
    r.Aceite = std::uint8_t(t.AceiteDocumento);
    r.Emissao = std::uint8_t(t.EmissaoBoleto);
    r.Cedente7posicoes = t.Cedente.Cedente7posicoes;
    // The interest and discount blocks read the amount's sign, not its cents, and a date of
    // less than one day is still "set": such titles take the reference path.
    r.Simples = (t.ValorMoraJuros.Units() > 0) == (r.Centavos[vMoraJuros] > 0) &&
                (t.ValorDesconto.Units() > 0) == (r.Centavos[vDesconto] > 0);
    for (TDateTime d : {t.DataVencimento, t.DataDocumento, t.DataDesconto, t.DataMoraJuros, t.DataProtesto, t.DataBaixa})
        if ((d != 0 && dias(d) == 0) || d < -693593 || d > 2958465) r.Simples = false;  // years 1..9999
    titulos_.push_back(r);
}

bool EscreverDetalhesLote(const TCobranca& c, const TLoteTitulos& lote, QByteArray& saida) {
    const qsizetype inicio = saida.size();
    const int n = lote.Count();
    const auto desfaz = [&] {
        saida.truncate(inicio);
        return false;
    };
    if (c.LayoutArquivo == laCNAB400) {
        if (n == 0) return false;
        char banco[3];
        TRegistro(banco, lote, lote[0]).Dir(1, 3, TLoteTitulos::cBanco);
        if (std::memcmp(banco, "341", 3) != 0 && std::memcmp(banco, "653", 3) != 0) return false;
        const char b[4] = {banco[0], banco[1], banco[2], 0};
        saida.resize(inicio + qsizetype(n) * 402);
        char* r = saida.data() + inicio;
        for (int i = 0; i < n; ++i, r += 402) {
            if (!lote[i].Simples || !detalheItau(r, lote, lote[i], b, i + 2)) return desfaz();
            r[400] = '\r';
            r[401] = '\n';
        }
        return true;
    }
    if (c.LayoutArquivo == laCNAB240) {
        saida.resize(inicio + qsizetype(n) * 484);
        char* r = saida.data() + inicio;
        for (int i = 0; i < n; ++i, r += 484) {
            if (!lote[i].Simples || !segmentos104(r, r + 242, lote, lote[i], 2 * i + 1)) return desfaz();
            r[240] = r[482] = '\r';
            r[241] = r[483] = '\n';
        }
        return true;
    }
    return false;
}

bool RemessaLote(const TCobranca& c, const TLoteTitulos& lote, QByteArray& saida) {
    const int n = lote.Count();
    if (n == 0 || n != c.Titulos.Count()) return false;
    // Sequence numbers that would not fit their fields: the reference refuses them.
    if ((c.LayoutArquivo == laCNAB400 && n + 2 > 999999) || (c.LayoutArquivo == laCNAB240 && 2 * n > 99999)) return false;
    // The headers come from the reference writer, given the first title alone.
    TCobranca primeiro;
    primeiro.NomeArquivo = c.NomeArquivo;
    primeiro.NumeroArquivo = c.NumeroArquivo;
    primeiro.DataArquivo = c.DataArquivo;
    primeiro.LayoutArquivo = c.LayoutArquivo;
    primeiro.TipoMovimento = c.TipoMovimento;
    primeiro.Titulos.Add(c.Titulos[0]);
    const TBancoClasse* classe = ClasseBanco(CodigoBancoConsulta(c.Titulos[0].Banco().Codigo()));
    if (!classe) return false;
    QStringList cabecalho;
    try {
        if (!classe->GerarRemessa(primeiro, cabecalho)) return false;
    } catch (const base::Exception&) {
        return false;  // the reference path reports it
    }
    const qsizetype inicio = saida.size();
    const auto linha = [&saida](const QString& l) {
        saida += l.toLatin1();
        saida += "\r\n";
    };
    bool ok = false;
    if (c.LayoutArquivo == laCNAB400 && cabecalho.size() == 3) {
        saida.reserve(inicio + qsizetype(n + 2) * 402);
        linha(cabecalho[0]);
        if (EscreverDetalhesLote(c, lote, saida)) {
            QByteArray trailer(400, ' ');
            trailer[0] = '9';
            TRegistro(trailer.data(), lote, lote[0]).Numero(395, 6, n + 2);
            saida += trailer;
            saida += "\r\n";
            ok = true;
        }
    } else if (c.LayoutArquivo == laCNAB240 && cabecalho.size() == 6) {
        saida.reserve(inicio + qsizetype(2 * n + 4) * 242);
        linha(cabecalho[0]);
        linha(cabecalho[1]);
        if (EscreverDetalhesLote(c, lote, saida)) {
            QByteArray lote5 = cabecalho[4].toLatin1();
            QByteArray final9 = cabecalho[5].toLatin1();
            TRegistro(lote5.data(), lote, lote[0]).Numero(18, 6, 2 * n + 2);
            TRegistro(final9.data(), lote, lote[0]).Numero(24, 6, 2 * n + 4);
            saida += lote5;
            saida += "\r\n";
            saida += final9;
            saida += "\r\n";
            ok = true;
        }
    }
    if (!ok) saida.truncate(inicio);
    return ok;
}

bool GerarRemessaLote(TCobranca& c) {
    if (c.Titulos.Count() > 0) {
        if (c.TipoMovimento != tmRemessa && c.TipoMovimento != tmRemessaTeste) c.TipoMovimento = tmRemessa;
        QByteArray bytes;
        if (RemessaLote(c, TLoteTitulos(c.Titulos), bytes)) {
            GravarArquivo(c.NomeArquivo, bytes);
            return true;
        }
    }
    return c.GerarRemessa();
}

bool CodigosBarrasLote(const TLoteTitulos& lote, QByteArray& saida) {
    const qsizetype inicio = saida.size();
    saida.resize(inicio + qsizetype(lote.Count()) * 44);
    char* out = saida.data() + inicio;
    for (int i = 0; i < lote.Count(); ++i, out += 44)
        if (!lote[i].Simples || !codigo(lote, lote[i], out)) {
            saida.truncate(inicio);
            return false;
        }
    return true;
}

}  // namespace boleto
