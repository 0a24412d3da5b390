#pragma once
// TCampoDigitos: a field of digits (values 0..9) built on the stack, the fast form of the
// free-field rules. Codes for thousands of titles are made this way with no allocation and
// no text between the title's fields and the finished code.
//
// It accepts a title's field only when the part of it that the field keeps is plain ASCII
// digits; anything else (a letter, an accent, a blank inside, more than fits) marks the
// whole field not valid, and the caller takes the text rules, which give the result or the
// error those values deserve. So the fast form never has to agree with the text rules on
// anything but plain digits.
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace boleto {

// The check-digit sums over digit values: the integer core of the text routines in
// CobrancaRotinas.h, for fields already known to be digits.
namespace digitos {

// Digits 2,1,2,1 from the right, the digits of each product summed; 10 - sum mod 10 (0 for 10).
inline int Modulo10(const std::uint8_t* d, int n) {
    static constexpr std::uint8_t kDobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    int soma = 0;
    int i = n - 1;
    for (; i >= 1; i -= 2) soma += kDobro[d[i]] + d[i - 1];
    if (i == 0) soma += kDobro[d[0]];
    const int r = 10 - soma % 10;
    return r == 10 ? 0 : r;
}

// Weights 2..base from the right, cycling.
inline int SomaModulo11(const std::uint8_t* d, int n, int base) {
    int soma = 0;
    int peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        soma += d[i] * peso;
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

// 11 - remainder; 0 for 10 and 11.
inline int Modulo11(const std::uint8_t* d, int n, int base) {
    const int r = 11 - SomaModulo11(d, n, base) % 11;
    return r <= 9 ? r : 0;
}

// Remainder 0 gives 1, remainder 1 gives 0, otherwise 11 - remainder.
inline int Modulo11Alternativo(const std::uint8_t* d, int n, int base) {
    const int m = SomaModulo11(d, n, base) % 11;
    return m == 0 ? 1 : m == 1 ? 0 : 11 - m;
}

// Weights 0,1,9,7,3,1,9,7,3,... from the left (n <= 21); the sum mod 10.
inline int Modulo10Pesos(const std::uint8_t* d, int n) {
    static constexpr std::uint8_t kPesos[21] = {0, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3};
    int soma = 0;
    for (int i = 0; i < n && i < 21; ++i) soma += d[i] * kPesos[i];
    return soma % 10;
}

// Digit values to their characters ('0' + d). Sixteen at a time where the processor has
// the instructions: codes and lines are written thousands of times a run.
inline void DigitosParaTexto(const std::uint8_t* d, int n, char16_t* out) {
#if defined(__SSE2__)
    if (n >= 16) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i base = _mm_set1_epi16('0');
        const auto bloco = [&](int i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi16(_mm_unpacklo_epi8(v, zero), base));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_add_epi16(_mm_unpackhi_epi8(v, zero), base));
        };
        int i = 0;
        for (; i + 16 <= n; i += 16) bloco(i);
        if (i < n) bloco(n - 16);  // the tail overlaps what is already written
        return;
    }
#endif
    for (int i = 0; i < n; ++i) out[i] = char16_t(u'0' + d[i]);
}

// Characters to digit values; false when any is not an ASCII digit (the values are then
// not meaningful).
inline bool TextoParaDigitos(const char16_t* s, int n, std::uint8_t* out) {
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i nove = _mm_set1_epi16(9);
        const __m128i base = _mm_set1_epi16('0');
        __m128i ruim = zero;
        const auto bloco = [&](int i) {
            const __m128i v = _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), base);
            ruim = _mm_or_si128(ruim, _mm_or_si128(_mm_cmplt_epi16(v, zero), _mm_cmpgt_epi16(v, nove)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
        };
        int i = 0;
        for (; i + 8 <= n; i += 8) bloco(i);
        if (i < n) bloco(n - 8);
        return _mm_movemask_epi8(ruim) == 0;
    }
#endif
    unsigned ruim = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned v = unsigned(s[i]) - u'0';
        ruim |= v > 9;
        out[i] = std::uint8_t(v);
    }
    return ruim == 0;
}

}  // namespace digitos

class TCampoDigitos {
public:
    static constexpr int kCapacidade = 48;

    bool Valido() const { return valido_; }
    int Tamanho() const { return n_; }
    const std::uint8_t* Dados() const { return d_; }
    std::uint8_t operator[](int i) const { return d_[i]; }

    // The text fitted to n, as AjustarTexto(texto, n, false, '0') fits it: trimmed,
    // right-aligned, zero-filled, its last n characters.
    TCampoDigitos& Z(QStringView texto, int n) {
        if (!reservar(n)) return *this;
        const qsizetype usar = qMin<qsizetype>(aparar(texto), n);
        std::uint8_t* out = d_ + n_;
        zerar(out, n - int(usar));
        copiar(texto.data() + texto.size() - usar, usar, out + n - usar);
        n_ += n;
        return *this;
    }
    // Two texts joined, then fitted to n (a rule that fits a concatenation).
    TCampoDigitos& Z(QStringView a, QStringView b, int n) {
        QChar junto[kCapacidade * 2];
        if (a.size() + b.size() > qsizetype(std::size(junto))) {
            valido_ = false;
            return *this;
        }
        // An empty view may have no data at all (a null text): copy, never memcpy from null.
        std::copy(a.begin(), a.end(), junto);
        std::copy(b.begin(), b.end(), junto + a.size());
        return Z(QStringView(junto, a.size() + b.size()), n);
    }
    // The text fitted to n left-aligned, zero-filled on the right: its first n characters.
    TCampoDigitos& EsqZ(QStringView texto, int n) {
        if (!reservar(n)) return *this;
        const qsizetype usar = qMin<qsizetype>(aparar(texto), n);
        std::uint8_t* out = d_ + n_;
        copiar(texto.data(), usar, out);
        zerar(out + usar, n - int(usar));
        n_ += n;
        return *this;
    }
    // The characters as they are, unfitted.
    TCampoDigitos& Texto(QStringView texto) {
        if (!reservar(int(qMin<qsizetype>(texto.size(), kCapacidade + 1)))) return *this;
        copiar(texto.data(), texto.size(), d_ + n_);
        n_ += int(texto.size());
        return *this;
    }
    // Digits written in the rule ("000", "4021").
    TCampoDigitos& Literal(const char* digitos) {
        const int n = int(std::strlen(digitos));
        if (!reservar(n)) return *this;
        for (int i = 0; i < n; ++i) d_[n_ + i] = std::uint8_t(digitos[i] - '0');
        n_ += n;
        return *this;
    }
    TCampoDigitos& Digito(int d) {
        if (!reservar(1)) return *this;
        d_[n_++] = std::uint8_t(d);
        return *this;
    }
    // n digits of another field from pos.
    TCampoDigitos& Parte(const TCampoDigitos& o, int pos, int n) {
        valido_ = valido_ && o.valido_ && pos >= 0 && pos + n <= o.n_;
        if (!reservar(n)) return *this;
        std::memcpy(d_ + n_, o.d_ + pos, size_t(n));
        n_ += n;
        return *this;
    }
    TCampoDigitos& Parte(const TCampoDigitos& o) { return Parte(o, 0, o.n_); }

    // Every digit 0 (an empty field too).
    bool Zeros() const {
        for (int i = 0; i < n_; ++i)
            if (d_[i] != 0) return false;
        return true;
    }

    int Modulo10(int pos, int n) const { return digitos::Modulo10(d_ + pos, n); }
    int Modulo10() const { return Modulo10(0, n_); }
    int Modulo11(int pos, int n, int base) const { return digitos::Modulo11(d_ + pos, n, base); }
    int Modulo11(int base) const { return Modulo11(0, n_, base); }
    int SomaModulo11(int pos, int n, int base) const { return digitos::SomaModulo11(d_ + pos, n, base); }

private:
    bool reservar(int n) {
        if (n_ + n > kCapacidade) valido_ = false;
        return valido_;
    }
    // Trims blanks and control characters at both ends, as the text fitting does; the
    // trimmed length.
    static qsizetype aparar(QStringView& s) {
        qsizetype b = 0, e = s.size();
        while (b < e && s[b].unicode() <= ' ') ++b;
        while (e > b && s[e - 1].unicode() <= ' ') --e;
        s = s.sliced(b, e - b);
        return s.size();
    }
    // n zeros. Fields are short: a fixed 32-byte store (the buffer has the slack for it)
    // costs less than a call to memset.
    static void zerar(std::uint8_t* out, int n) {
        if (n <= 32) std::memset(out, 0, 32);
        else std::memset(out, 0, size_t(n));
    }
    void copiar(const QChar* src, qsizetype n, std::uint8_t* out) {
        if (n >= 8) {
            if (!digitos::TextoParaDigitos(reinterpret_cast<const char16_t*>(src), int(n), out)) {
                valido_ = false;
                std::memset(out, 0, size_t(n));  // the sums never index past a digit
            }
            return;
        }
        unsigned ruim = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned v = unsigned(src[i].unicode()) - u'0';
            ruim |= v > 9;
            out[i] = std::uint8_t(v <= 9 ? v : 0);  // the sums never index past a digit
        }
        if (ruim) valido_ = false;
    }

    std::uint8_t d_[kCapacidade + 32];  // the slack takes zerar's fixed store
    int n_ = 0;
    bool valido_ = true;
};

}  // namespace boleto
