#pragma once
// Helpers the bank units share: the field fittings of their tables, the remittance
// messages, and the rules several banks have in common.
#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CampoDigitos.h"
#include "module/boleto/CobBancos.h"
#include "module/boleto/Cobranca.h"
#include "module/boleto/CobrancaRotinas.h"

#include <cstring>

namespace boleto::cob {

// A fitted field held on the stack: the rules join a handful of them per title, and only
// the joined result needs the heap. Widths beyond the buffer go to a QString.
class TCampo {
public:
    TCampo(QStringView s, int n, bool aDireita, QChar fill) : n_(qMax(n, 0)) {
        if (n_ <= kCapacidade) AjustarTextoEm(s, n_, aDireita, fill, buf_);
        else grande_ = AjustarTexto(s, n_, aDireita, fill);
    }
    const QChar* data() const { return n_ <= kCapacidade ? buf_ : grande_.constData(); }
    qsizetype size() const { return n_; }
    QStringView view() const { return QStringView(data(), n_); }
    operator QStringView() const { return view(); }
    operator QString() const { return view().toString(); }
    QString toString() const { return view().toString(); }
    bool operator==(QLatin1String s) const { return view() == s; }
    QChar operator[](qsizetype i) const { return data()[i]; }

private:
    static constexpr int kCapacidade = 32;
    QChar buf_[kCapacidade];
    int n_;
    QString grande_;
};

// "Fitted to n": right-aligned, zero-filled, the last n characters.
inline TCampo Z(QStringView s, int n) { return TCampo(s, n, false, QLatin1Char('0')); }
template <class A, class B>
TCampo Z(const QStringBuilder<A, B>& s, int n) {
    return SobreConcatenacao(s, [n](QStringView v) { return Z(v, n); });
}
// Right-aligned, blank-filled.
inline QString Brancos(QStringView s, int n) { return AjustarTexto(s, n, false, QLatin1Char(' ')); }
// Left-aligned, blank-filled (the first n characters).
inline QString EsqBrancos(QStringView s, int n) { return AjustarTexto(s, n, true, QLatin1Char(' ')); }
// Left-aligned, zero-filled on the right.
inline QString EsqZeros(QStringView s, int n) { return AjustarTexto(s, n, true, QLatin1Char('0')); }

inline QChar Dig(int d) { return QChar(char16_t(u'0' + d)); }

// SemZerosAEsquerda as a view of the text, for the digit forms.
inline QStringView SemZerosAEsquerdaVista(QStringView texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = texto[i].unicode();
        if (u == '-' || (u >= '1' && u <= '9')) return texto.sliced(i);
    }
    return {};
}

// w of the slip texts: 7, or the code's length when longer.
inline int LarguraCedente(const QString& codigoCedente) { return qMax(7, int(codigoCedente.size())); }

// Bank rule P: Modulo11 base 7 remainder; 0 gives "0", 1 gives "P", r gives 11 - r.
QString RegraP(QStringView texto);
template <class A, class B>
QString RegraP(const QStringBuilder<A, B>& texto) { return RegraP(QString(texto)); }

// The last two digits of today's year (banks that date their own numbers by the clock).
QString AnoCorrente2();

// "UsoBanco (7) when UsoBanco trimmed is not empty, else the default stays".
inline void UsoBanco7(const TContaBancaria& conta, QString& AUsoBanco) {
    if (!conta.UsoBanco.trimmed().isEmpty()) AUsoBanco = Z(conta.UsoBanco, 7);
}

// The three shapes of remittance and return in the banks without CNAB files of their own.
[[noreturn]] void RemessaIndisponivel(const char* codigo, const QString& nome);
[[noreturn]] void RetornoIndisponivel(const char* codigo, const QString& nome, bool textoRemessa = false);

// Banks 707, 224, 246, 212, 643 and 604: one check digit and one free-field layout.
class TBancoFamilia707 : public TBancoClasse {
public:
    QString CalcularDigitoNossoNumero(const TTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TTitulo& ATitulo) const override;
    bool CampoLivreDigitos(const TTitulo& ATitulo, TCampoDigitos& ACampo) const override;
};

// A bank with nothing to write or read: both operations return false.
template <class Base>
class SemArquivos : public Base {
public:
    bool GerarRemessa(TCobranca&, QStringList&) const override { return false; }
    bool LerRetorno(TCobranca&, const QStringList&) const override { return false; }
};

// The registration of each bank unit.
void RegistrarCob707(const RegistrarBanco& r);
void RegistrarCob237(const RegistrarBanco& r);
void RegistrarCob001(const RegistrarBanco& r);
void RegistrarCob004(const RegistrarBanco& r);
void RegistrarCob275(const RegistrarBanco& r);
void RegistrarCob356(const RegistrarBanco& r);
void RegistrarCob033(const RegistrarBanco& r);
void RegistrarCob341(const RegistrarBanco& r);
void RegistrarCob453(const RegistrarBanco& r);
void RegistrarCob422(const RegistrarBanco& r);
void RegistrarCob399(const RegistrarBanco& r);
void RegistrarCob479(const RegistrarBanco& r);
void RegistrarCob409(const RegistrarBanco& r);
void RegistrarCob347(const RegistrarBanco& r);
void RegistrarCob653(const RegistrarBanco& r);
void RegistrarCob745(const RegistrarBanco& r);
void RegistrarCob748(const RegistrarBanco& r);
void RegistrarCob756(const RegistrarBanco& r);
void RegistrarCob104(const RegistrarBanco& r);
void RegistrarCob246(const RegistrarBanco& r);
void RegistrarCob212(const RegistrarBanco& r);
void RegistrarCob643(const RegistrarBanco& r);
void RegistrarCob224(const RegistrarBanco& r);
void RegistrarCob021(const RegistrarBanco& r);
void RegistrarCob604(const RegistrarBanco& r);
void RegistrarCob329(const RegistrarBanco& r);
void RegistrarCob457(const RegistrarBanco& r);
void RegistrarCob094(const RegistrarBanco& r);

// Registers one class under "TBanco" + code.
template <class Classe>
void Registrar(const RegistrarBanco& registrar, const char* codigo) {
    registrar(QLatin1String("TBanco") + QLatin1String(codigo), std::make_unique<const Classe>());
}

}  // namespace boleto::cob

template <>
struct QConcatenable<boleto::cob::TCampo> {
    using type = boleto::cob::TCampo;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const type& c) { return c.size(); }
    static void appendTo(const type& c, QChar*& out) {
        memcpy(static_cast<void*>(out), c.data(), sizeof(QChar) * size_t(c.size()));
        out += c.size();
    }
};
