#include "BancoTeste.h"

#include <stdexcept>
#include <vector>

namespace bancoteste {
namespace {

std::vector<std::string> linhas(const std::string& s) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < s.size()) {
        size_t f = s.find("\r\n", i);
        if (f == std::string::npos) f = s.size();
        r.push_back(s.substr(i, f - i));
        i = f + 2;
    }
    return r;
}

// Puts `v` at positions pos..pos+len-1 (from 1) of `r`.
void por(std::string& r, int pos, const std::string& v) { r.replace(size_t(pos - 1), v.size(), v); }
std::string de(const std::string& r, int pos, int len) { return r.substr(size_t(pos - 1), size_t(len)); }
std::string zeros(int n) { return std::string(size_t(n), '0'); }
std::string seq(long n, int w) {
    std::string s = std::to_string(n);
    return std::string(size_t(w) - s.size(), '0') + s;
}
bool pago(const std::string& oc, bool caixa400) { return caixa400 ? (oc == "21" || oc == "22") : (oc == "06" || oc == "08" || oc == "17"); }

std::string retornoItau(const std::vector<std::string>& rem, const Ocorrencia& oc) {
    std::string out;
    std::string h(400, ' ');
    por(h, 1, "02RETORNO01COBRANCA");
    por(h, 27, de(rem[0], 27, 4));
    por(h, 47, de(rem[0], 47, 30));
    por(h, 77, de(rem[0], 77, 3));
    por(h, 80, de(rem[0], 80, 15));
    por(h, 95, de(rem[0], 95, 6));
    por(h, 109, "00042");
    por(h, 395, "000001");
    out += h + "\r\n";
    for (size_t i = 1; i + 1 < rem.size(); ++i) {
        const std::string& d = rem[i];
        const std::string o = oc(int(i - 1));
        std::string r(400, ' ');
        por(r, 1, "1");
        por(r, 2, de(d, 2, 2));
        por(r, 4, de(d, 4, 14));
        por(r, 18, de(d, 18, 4));
        por(r, 22, "00");
        por(r, 24, de(d, 24, 5));
        por(r, 29, de(d, 29, 1));
        por(r, 38, de(d, 38, 25));
        por(r, 63, de(d, 63, 8));
        por(r, 83, de(d, 84, 3));
        por(r, 109, o);
        por(r, 111, de(d, 111, 10));
        por(r, 147, de(d, 121, 6));
        por(r, 153, de(d, 127, 13));
        por(r, 166, de(d, 140, 3));
        por(r, 174, de(d, 148, 2));
        por(r, 176, zeros(13));
        por(r, 215, de(d, 193, 13));
        por(r, 228, de(d, 206, 13));
        por(r, 241, de(d, 180, 13));
        por(r, 254, zeros(13));
        por(r, 267, de(d, 161, 13));
        por(r, 280, zeros(13));
        por(r, 296, pago(o, false) ? de(d, 121, 6) : zeros(6));
        por(r, 325, de(d, 235, 30));
        por(r, 395, seq(long(i + 1), 6));
        out += r + "\r\n";
    }
    std::string t(400, ' ');
    por(t, 1, "9201");
    por(t, 5, de(rem[0], 77, 3));
    por(t, 395, seq(long(rem.size()), 6));
    return out + t + "\r\n";
}

std::string retorno104_400(const std::vector<std::string>& rem, const Ocorrencia& oc) {
    std::string out;
    std::string h(400, ' ');
    por(h, 1, "02RETORNO01COBRANCA");
    por(h, 27, de(rem[0], 27, 4));
    por(h, 47, de(rem[0], 47, 30));
    por(h, 77, "104C ECON FEDERAL");
    por(h, 95, de(rem[0], 95, 6));
    por(h, 390, de(rem[0], 390, 5));
    por(h, 395, "000001");
    out += h + "\r\n";
    for (size_t i = 1; i + 1 < rem.size(); ++i) {
        const std::string& d = rem[i];
        const std::string o = oc(int(i - 1));
        std::string r(400, ' ');
        por(r, 1, de(d, 1, 37));
        por(r, 38, de(d, 38, 25));
        por(r, 63, de(d, 63, 10));
        por(r, 80, o == "99" ? "011" : "   ");  // the rejection reason, blank when accepted
        por(r, 107, de(d, 107, 2));
        por(r, 109, o);
        por(r, 147, de(d, 121, 6));
        por(r, 153, de(d, 127, 13));
        por(r, 176, zeros(13));
        por(r, 215, zeros(13 * 3));
        por(r, 254, zeros(13));
        por(r, 267, zeros(13));
        por(r, 280, zeros(13));
        por(r, 294, pago(o, true) ? de(d, 121, 6) : zeros(6));
        por(r, 325, de(d, 235, 30));
        por(r, 395, seq(long(i + 1), 6));
        out += r + "\r\n";
    }
    std::string t(400, ' ');
    por(t, 1, "9");
    por(t, 395, seq(long(rem.size()), 6));
    return out + t + "\r\n";
}

std::string retorno104_240(const std::vector<std::string>& rem, const Ocorrencia& oc) {
    std::string out;
    std::string h = rem[0];
    por(h, 143, "2");
    out += h + "\r\n";
    std::string lote = rem[1];
    por(lote, 9, "T01");
    out += lote + "\r\n";
    const size_t n = (rem.size() - 4) / 2;
    long registros = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::string& p = rem[2 + 2 * i];
        const std::string& q = rem[3 + 2 * i];
        const std::string o = oc(int(i));
        std::string t(240, ' ');
        por(t, 1, "10400013");
        por(t, 9, seq(++registros, 5));
        por(t, 14, "T ");
        por(t, 16, o);
        por(t, 47, de(p, 48, 10));  // the own number's last ten digits
        por(t, 59, de(p, 63, 11));
        por(t, 74, de(p, 78, 8));
        por(t, 82, de(p, 86, 15));
        por(t, 133, de(q, 18, 1));
        por(t, 134, de(q, 19, 15));
        por(t, 149, de(q, 34, 40));
        por(t, 199, zeros(15));
        por(t, 214, o == "03" ? "0000000011" : zeros(10));
        out += t + "\r\n";
        std::string u(240, ' ');
        por(u, 1, "10400013");
        por(u, 9, seq(++registros, 5));
        por(u, 14, "U ");
        por(u, 16, o);
        por(u, 18, de(p, 127, 15));  // interest
        por(u, 33, de(p, 151, 15));  // discount
        por(u, 48, de(p, 181, 15));  // rebate
        por(u, 63, de(p, 166, 15));  // IOF
        por(u, 78, zeros(30));
        por(u, 108, zeros(30));
        por(u, 138, pago(o, false) ? de(p, 78, 8) : zeros(8));
        por(u, 146, pago(o, false) ? de(p, 78, 8) : zeros(8));
        out += u + "\r\n";
    }
    std::string tl(240, ' ');
    por(tl, 1, "10400015");
    por(tl, 18, seq(long(2 * n + 2), 6));
    out += tl + "\r\n";
    std::string ta(240, ' ');
    por(ta, 1, "10499999");
    por(ta, 18, "000001");
    por(ta, 24, seq(long(2 * n + 4), 6));
    return out + ta + "\r\n";
}

}  // namespace

std::string Retorno(const std::string& remessa, const Ocorrencia& ocorrencia) {
    const std::vector<std::string> rem = linhas(remessa);
    if (rem.size() < 3) throw std::invalid_argument("remessa sem registros");
    if (rem[0].size() == 240) return retorno104_240(rem, ocorrencia);
    if (rem[0].substr(76, 3) == "104") return retorno104_400(rem, ocorrencia);
    return retornoItau(rem, ocorrencia);
}

}  // namespace bancoteste
