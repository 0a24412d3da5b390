#pragma once
// The bank classes and their registry. Each bank is one stateless class named "TBanco"
// followed by its three-digit code, registered at first use in a fixed order; the core
// finds it by the title's bank code and calls the operation it needs by name.
//
// An operation a class does not override is "not published": the core reports it with the
// operation's own message, as it does for a code without a class.
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace boleto {

class TTitulo;
class TCobranca;
class TCampoDigitos;

enum class TOperacaoBanco {
    GetNomeBanco,
    CalcularDigitoNossoNumero,
    GetCampoLivreCodigoBarra,
    FormatarBoleto,
    GerarRemessa,
    LerRetorno,
};

// Raised by an operation a bank class does not publish; the core turns it into its message.
class EOperacaoAusente : public base::Exception {
public:
    explicit EOperacaoAusente(TOperacaoBanco op);
    TOperacaoBanco Operacao() const { return op_; }

private:
    TOperacaoBanco op_;
};

class TBancoClasse {
public:
    virtual ~TBancoClasse() = default;

    virtual QString GetNomeBanco() const;
    // One digit, "P" for some banks, two digits for bank 021.
    virtual QString CalcularDigitoNossoNumero(const TTitulo& ATitulo) const;
    // The 25-digit free field of the bar code (positions 20-44).
    virtual QString GetCampoLivreCodigoBarra(const TTitulo& ATitulo) const;
    // The same free field as digits, the way codes are made in bulk: false (the default)
    // when the class has no such form or the title's fields are not plain digits, and the
    // core then asks GetCampoLivreCodigoBarra. When it returns a valid field of 25 digits,
    // they must be exactly the digits GetCampoLivreCodigoBarra gives.
    virtual bool CampoLivreDigitos(const TTitulo& ATitulo, TCampoDigitos& ACampo) const;
    // The five bank-specific slip texts; each is in-out and keeps the caller's default
    // unless the bank's rule writes it.
    virtual void FormatarBoleto(const TTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const;
    // Fills Remessa with the remittance file's lines; true when it produced them.
    virtual bool GerarRemessa(TCobranca& ACobranca, QStringList& Remessa) const;
    // Reads a return file's lines into the collection.
    virtual bool LerRetorno(TCobranca& ACobranca, const QStringList& Retorno) const;
};

// Registers a class under its name ("TBanco341"), replacing any class of that name.
void RegistrarClasseBanco(const QString& nomeClasse, std::unique_ptr<const TBancoClasse> classe);
// Removes a registration (tests); true when there was one.
bool RemoverClasseBanco(const QString& nomeClasse);
// The class registered as "TBanco" + codigo, or null.
const TBancoClasse* ClasseBanco(QStringView codigo);

// The class serving a three-digit bank number (229 is served by 237), or null: the lookup of
// the bulk path, which skips the text of the code.
const TBancoClasse* ClasseBancoNumero(int numero);

// The three-character code used for every lookup: fitted right-aligned with "0".
QString CodigoBancoConsulta(QStringView codigo);
// The code whose class serves a code: bank 229's titles are served by bank 237.
QString CodigoBancoAtendido(const QString& codigo3);

// Messages of one operation's lookup, each with %1 for the three-character code.
struct MensagensConsulta {
    const char* semClasse;
    const char* semMetodo;
};

// Finds the class that serves `codigo` and calls `f` on it; a missing class or a missing
// operation `op` raise the messages (formatted with the served code). Other failures of
// the call travel on unchanged.
template <class F>
auto ChamarBanco(const QString& codigo, TOperacaoBanco op, MensagensConsulta msgs, F&& f) {
    // A stored bank code is already three characters; others are fitted first.
    const QString codigo3 = CodigoBancoAtendido(codigo.size() == 3 ? codigo : CodigoBancoConsulta(codigo));
    const TBancoClasse* classe = ClasseBanco(codigo3);
    if (!classe) throw base::Exception(QString::fromUtf8(msgs.semClasse).arg(codigo3));
    try {
        return f(*classe);
    } catch (const EOperacaoAusente& e) {
        if (e.Operacao() != op) throw;
        throw base::Exception(QString::fromUtf8(msgs.semMetodo).arg(codigo3));
    }
}

// A conversion error of a bank rule on a title ("'X' não é um valor inteiro válido"), raised
// again naming the title's field it came from and the character as it was typed (the rules
// see fitted text, where a character outside ASCII is a blank); unchanged when no field of the
// title holds that character.
[[noreturn]] void ErroConversaoDoTitulo(const TTitulo& t, const base::EConvertError& e);

// Runs a bank rule on a title, naming the field of a conversion error.
template <class F>
auto NomeandoCampo(const TTitulo& t, F&& regra) {
    try {
        return regra();
    } catch (const base::EConvertError& e) {
        ErroConversaoDoTitulo(t, e);
    }
}

// The slip texts of a title by its bank's FormatarBoleto. False, with the texts untouched,
// when the bank has no class or the class does not publish the operation.
bool FormatarBoletoDoBanco(const TTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                           QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);

}  // namespace boleto
