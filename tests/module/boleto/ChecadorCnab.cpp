#include "ChecadorCnab.h"

#include <cstdio>
#include <set>

namespace checador {
namespace {

enum class K { Lit, Dig, Branco, Data6, Data6Z, Data8, Data8Z, Codigo, Seq, Ascii };

struct Campo {
    int pos, len;
    K k;
    const char* arg = "";  // literal, or codes separated by '|'
};

using Registro = std::vector<Campo>;

struct Ctx {
    std::vector<std::string>& p;
    int linha;
    void erro(const std::string& s) { p.push_back("linha " + std::to_string(linha) + ": " + s); }
};

bool digitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool dataValida(const std::string& s, bool quatro) {
    if (!digitos(s)) return false;
    const int d = std::stoi(s.substr(0, 2)), m = std::stoi(s.substr(2, 2));
    int a = std::stoi(s.substr(4));
    if (!quatro) a += a > 69 ? 1900 : 2000;
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1) return false;
    const bool bissexto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return d <= dias[m - 1] + (m == 2 && bissexto ? 1 : 0);
}

void checar(const std::string& r, const Registro& campos, Ctx& c, long seq = -1) {
    for (const Campo& f : campos) {
        const std::string v = r.substr(size_t(f.pos - 1), size_t(f.len));
        const std::string onde = "posições " + std::to_string(f.pos) + "-" + std::to_string(f.pos + f.len - 1);
        switch (f.k) {
        case K::Lit: {
            std::string esperado = f.arg;
            esperado.resize(size_t(f.len), ' ');
            if (v != esperado) c.erro(onde + ": \"" + v + "\" em vez de \"" + esperado + "\"");
            break;
        }
        case K::Dig:
            if (!digitos(v)) c.erro(onde + ": \"" + v + "\" não é numérico");
            break;
        case K::Branco:
            if (v != std::string(size_t(f.len), ' ')) c.erro(onde + ": esperados brancos");
            break;
        case K::Data6:
        case K::Data6Z:
        case K::Data8:
        case K::Data8Z: {
            const bool zero = f.k == K::Data6Z || f.k == K::Data8Z;
            if (zero && v == std::string(size_t(f.len), '0')) break;
            if (!dataValida(v, f.k == K::Data8 || f.k == K::Data8Z)) c.erro(onde + ": data inválida \"" + v + "\"");
            break;
        }
        case K::Codigo: {
            const std::string tabela = std::string("|") + f.arg + "|";
            if (tabela.find("|" + v + "|") == std::string::npos) c.erro(onde + ": código \"" + v + "\" fora da tabela");
            break;
        }
        case K::Seq:
            if (!digitos(v) || std::stol(v) != seq)
                c.erro(onde + ": sequência \"" + v + "\", esperado " + std::to_string(seq));
            break;
        case K::Ascii:
            for (char ch : v)
                if (ch < ' ' || ch > '~') {
                    c.erro(onde + ": caractere fora do ASCII");
                    break;
                }
            break;
        }
    }
}

// ---- CNAB400, banks 341 and 653 ------------------------------------------------------------
const Registro kHeaderItau = {
    {1, 11, K::Lit, "01REMESSA01"}, {12, 15, K::Lit, "COBRANCA"}, {27, 4, K::Dig}, {31, 2, K::Lit, "00"},
    {33, 5, K::Dig}, {39, 8, K::Branco}, {77, 3, K::Codigo, "341|653"}, {95, 6, K::Data6},
    {101, 294, K::Branco}, {395, 6, K::Lit, "000001"}};
const Registro kDetalheItau = {
    {1, 1, K::Lit, "1"}, {2, 2, K::Codigo, "01|02|03"}, {4, 14, K::Dig}, {18, 4, K::Dig}, {22, 2, K::Lit, "00"},
    {24, 5, K::Dig}, {30, 8, K::Branco}, {63, 8, K::Dig}, {71, 13, K::Lit, "0000000000000"}, {84, 3, K::Dig},
    {87, 21, K::Branco}, {108, 1, K::Lit, "I"}, {109, 2, K::Codigo, "01|02|04|05|06|08|09|18|47"},
    {121, 6, K::Data6}, {127, 13, K::Dig}, {140, 3, K::Codigo, "341|653"}, {143, 5, K::Lit, "00000"},
    {148, 2, K::Codigo, "01|02|03|04|05|06|07|08|09|13|99"}, {150, 1, K::Codigo, "A|N"}, {151, 6, K::Data6},
    {157, 4, K::Branco}, {161, 13, K::Dig}, {174, 6, K::Data6Z}, {180, 13, K::Dig}, {193, 13, K::Dig},
    {206, 13, K::Dig}, {219, 2, K::Codigo, "01|02|03"}, {221, 14, K::Dig}, {265, 10, K::Branco},
    {352, 43, K::Branco}};

// ---- CNAB400, bank 104 ---------------------------------------------------------------------
const Registro kHeader104_400 = {
    {1, 11, K::Lit, "01REMESSA01"}, {12, 15, K::Lit, "COBRANCA"}, {27, 4, K::Dig}, {31, 11, K::Dig},
    {43, 4, K::Branco}, {77, 3, K::Lit, "104"}, {80, 15, K::Lit, "C ECON FEDERAL"}, {95, 6, K::Data6},
    {101, 289, K::Branco}, {390, 5, K::Dig}, {395, 6, K::Lit, "000001"}};
const Registro kDetalhe104_400 = {
    {1, 1, K::Lit, "1"}, {2, 2, K::Codigo, "01|02|03"}, {4, 14, K::Dig}, {18, 4, K::Dig}, {22, 11, K::Dig},
    {34, 2, K::Branco}, {36, 2, K::Lit, "00"}, {63, 10, K::Dig}, {73, 1, K::Dig}, {74, 3, K::Branco},
    {107, 2, K::Dig}, {109, 2, K::Lit, "01"}, {121, 6, K::Data6}, {127, 13, K::Dig}, {140, 3, K::Lit, "104"},
    {143, 5, K::Lit, "00000"}, {148, 2, K::Lit, "09"}, {150, 1, K::Lit, "N"}, {151, 6, K::Data6},
    {157, 4, K::Branco}, {161, 58, K::Dig}, {219, 2, K::Codigo, "01|02|03"}, {221, 14, K::Dig},
    {352, 16, K::Dig}, {368, 22, K::Branco}, {390, 4, K::Lit, "0000"}, {394, 1, K::Lit, "1"}};

const Registro kTrailer400 = {{1, 1, K::Lit, "9"}, {2, 393, K::Branco}};

// ---- CNAB240, bank 104 ---------------------------------------------------------------------
const Registro kHeader240 = {
    {1, 3, K::Lit, "104"}, {4, 4, K::Lit, "0000"}, {8, 1, K::Lit, "0"}, {9, 9, K::Branco},
    {18, 1, K::Codigo, "1|2|3"}, {19, 14, K::Dig}, {33, 16, K::Dig}, {49, 4, K::Branco}, {53, 5, K::Dig},
    {58, 1, K::Dig}, {59, 12, K::Dig}, {71, 1, K::Dig}, {72, 1, K::Dig},
    {103, 30, K::Lit, "CAIXA ECONOMICA FEDERAL"}, {133, 10, K::Branco}, {143, 1, K::Lit, "1"},
    {144, 8, K::Data8}, {152, 6, K::Dig}, {158, 6, K::Dig}, {164, 3, K::Lit, "030"}, {167, 5, K::Lit, "00000"},
    {172, 20, K::Branco}, {212, 29, K::Branco}};
const Registro kLote240 = {
    {1, 3, K::Lit, "104"}, {4, 4, K::Lit, "0001"}, {8, 1, K::Lit, "1"}, {9, 1, K::Lit, "R"},
    {10, 2, K::Lit, "01"}, {12, 2, K::Lit, "00"}, {14, 3, K::Lit, "020"}, {17, 1, K::Branco},
    {18, 1, K::Codigo, "1|2|3"}, {19, 15, K::Dig}, {34, 16, K::Dig}, {50, 4, K::Branco}, {54, 5, K::Dig},
    {59, 1, K::Dig}, {60, 12, K::Dig}, {72, 1, K::Dig}, {73, 1, K::Dig}, {104, 80, K::Branco},
    {184, 8, K::Dig}, {192, 8, K::Data8}, {200, 41, K::Branco}};
const char kMovimentos[] = "01|02|04|05|06|07|08|09|10|31";
const Registro kP = {
    {1, 3, K::Lit, "104"}, {4, 4, K::Lit, "0001"}, {8, 1, K::Lit, "3"}, {14, 1, K::Lit, "P"},
    {15, 1, K::Branco}, {16, 2, K::Codigo, kMovimentos}, {18, 5, K::Dig}, {23, 1, K::Dig}, {24, 12, K::Dig},
    {36, 1, K::Dig}, {37, 1, K::Dig}, {38, 9, K::Branco}, {47, 11, K::Dig}, {58, 3, K::Lit, "111"},
    {61, 2, K::Codigo, "11|22|41|52"}, {63, 11, K::Dig}, {74, 4, K::Branco}, {78, 8, K::Data8},
    {86, 15, K::Dig}, {101, 5, K::Lit, "00000"}, {106, 1, K::Branco},
    {107, 2, K::Codigo, "01|02|03|04|05|06|07|08|09|10|11|12|13|14|15|16|17|18|19|20|21|22|99"},
    {109, 1, K::Codigo, "A|N"}, {110, 8, K::Data8}, {118, 1, K::Codigo, "1|4"}, {119, 8, K::Data8Z},
    {127, 15, K::Dig}, {142, 1, K::Codigo, "0|1"}, {143, 8, K::Data8Z}, {151, 15, K::Dig}, {166, 15, K::Dig},
    {181, 15, K::Dig}, {221, 1, K::Codigo, "1|3"}, {222, 2, K::Dig}, {224, 1, K::Codigo, "1|2"},
    {225, 3, K::Dig}, {228, 2, K::Lit, "09"}, {230, 11, K::Branco}};
const Registro kQ = {
    {1, 3, K::Lit, "104"}, {4, 4, K::Lit, "0001"}, {8, 1, K::Lit, "3"}, {14, 1, K::Lit, "Q"},
    {15, 1, K::Branco}, {16, 2, K::Codigo, kMovimentos}, {18, 1, K::Codigo, "1|2|9"}, {19, 15, K::Dig},
    {154, 1, K::Lit, "0"}, {155, 15, K::Lit, "000000000000000"}, {170, 71, K::Branco}};
const Registro kTrailerLote240 = {
    {1, 3, K::Lit, "104"}, {4, 4, K::Lit, "0001"}, {8, 1, K::Lit, "5"}, {9, 9, K::Branco},
    {24, 23, K::Lit, "00000000000000000000000"}, {47, 23, K::Branco}, {70, 23, K::Lit, "00000000000000000000000"},
    {93, 148, K::Branco}};
const Registro kTrailer240 = {
    {1, 3, K::Lit, "104"}, {4, 4, K::Lit, "9999"}, {8, 1, K::Lit, "9"}, {9, 9, K::Branco},
    {18, 6, K::Lit, "000001"}, {30, 211, K::Branco}};

void checar400(const std::vector<std::string>& l, std::vector<std::string>& p) {
    const bool caixa = l[0].substr(76, 3) == "104";
    Ctx c{p, 1};
    checar(l[0], caixa ? kHeader104_400 : kHeaderItau, c);
    for (size_t i = 1; i + 1 < l.size(); ++i) {
        c.linha = int(i + 1);
        checar(l[i], caixa ? kDetalhe104_400 : kDetalheItau, c);
        checar(l[i], {{395, 6, K::Seq}}, c, long(i + 1));
        if (!caixa && l[i].substr(139, 3) != l[0].substr(76, 3)) c.erro("banco do detalhe difere do header");
    }
    c.linha = int(l.size());
    checar(l.back(), kTrailer400, c);
    checar(l.back(), {{395, 6, K::Seq}}, c, long(l.size()));
}

void checar240(const std::vector<std::string>& l, std::vector<std::string>& p) {
    Ctx c{p, 1};
    if (l.size() < 6 || (l.size() - 4) % 2 != 0) {
        c.erro("um CNAB240 tem header, lote, pares P/Q e dois trailers; " + std::to_string(l.size()) + " linhas");
        return;
    }
    checar(l[0], kHeader240, c);
    c.linha = 2;
    checar(l[1], kLote240, c);
    const size_t n = (l.size() - 4) / 2;
    for (size_t i = 0; i < n; ++i) {
        c.linha = int(2 * i + 3);
        checar(l[2 * i + 2], kP, c);
        checar(l[2 * i + 2], {{9, 5, K::Seq}}, c, long(2 * i + 1));
        c.linha = int(2 * i + 4);
        checar(l[2 * i + 3], kQ, c);
        checar(l[2 * i + 3], {{9, 5, K::Seq}}, c, long(2 * i + 2));
        if (l[2 * i + 2].substr(15, 2) != l[2 * i + 3].substr(15, 2)) c.erro("movimento do Q difere do P");
    }
    c.linha = int(l.size() - 1);
    checar(l[l.size() - 2], kTrailerLote240, c);
    checar(l[l.size() - 2], {{18, 6, K::Seq}}, c, long(2 * n + 2));
    c.linha = int(l.size());
    checar(l.back(), kTrailer240, c);
    checar(l.back(), {{24, 6, K::Seq}}, c, long(2 * n + 4));
}

}  // namespace

std::vector<std::string> Linhas(const std::string& arquivo, std::vector<std::string>& problemas) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < arquivo.size()) {
        const size_t fim = arquivo.find("\r\n", inicio);
        if (fim == std::string::npos) {
            problemas.push_back("a última linha não termina em CR LF");
            linhas.push_back(arquivo.substr(inicio));
            break;
        }
        linhas.push_back(arquivo.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

std::vector<std::string> ChecarRemessa(const std::string& arquivo) {
    std::vector<std::string> p;
    const std::vector<std::string> l = Linhas(arquivo, p);
    if (l.size() < 3) {
        p.push_back("menos de três registros");
        return p;
    }
    const size_t tamanho = l[0].size();
    if (tamanho != 240 && tamanho != 400) {
        p.push_back("registro de " + std::to_string(tamanho) + " bytes");
        return p;
    }
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].size() != tamanho)
            p.push_back("linha " + std::to_string(i + 1) + ": " + std::to_string(l[i].size()) + " bytes");
        for (unsigned char ch : l[i])
            if (ch < ' ' || ch > '~') {
                p.push_back("linha " + std::to_string(i + 1) + ": byte fora do ASCII");
                break;
            }
    }
    if (!p.empty()) return p;
    if (tamanho == 400) checar400(l, p);
    else checar240(l, p);
    return p;
}

}  // namespace checador
