#pragma once
// The boleto model: a title (TTitulo) with its beneficiary (TCedente), payer and guarantor
// (TPessoa), their addresses and bank accounts, the owned list of titles and the collection
// that carries a list to or from a remittance/return file.
//
// Codes and numbers are text; dates are day counts from 1899-12-30 (0: not set); amounts
// are TCurrency. Everything that differs by bank lives in the bank classes (BancoRegistro.h),
// found by the three-digit code of the cedente's account bank.
#include "module/boleto/CobrancaEnums.h"
#include "module/boleto/CodigoBarras.h"
#include "module/boleto/Currency.h"
#include "platform/base/DateTime.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <typeinfo>
#include <vector>

namespace boleto {

using base::TDateTime;
class TBoleto;

class TEndereco {
public:
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    // At most 2 and 8 characters: a longer value is cut when stored.
    const QString& Estado() const { return estado_; }
    void SetEstado(const QString& v) { estado_ = v.left(2); }
    const QString& CEP() const { return cep_; }
    void SetCEP(const QString& v) { cep_ = v.left(8); }
    QString EMail;

    void Assign(const TEndereco& src) { *this = src; }

private:
    QString estado_;
    QString cep_;
};

class TBanco {
public:
    // The three-digit code: the value written is fitted to 3 (right-aligned, zero-filled,
    // upper-cased); "000" is stored as empty.
    const QString& Codigo() const { return codigo_; }
    void SetCodigo(const QString& v);
    // Modulo11 base 9 of the code ("341" gives "7"); empty for an empty code.
    QString Digito() const;
    // The name the bank class gives ("O banco %1 não está disponível" when none).
    QString Nome() const;

    void Assign(const TBanco& src) { SetCodigo(src.codigo_); }

private:
    QString codigo_;
};

class TContaBancaria {
public:
    TBanco Banco;
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta;
    QString UsoBanco;
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    int ImprimirDigitoBoleto = 0;  // 1: the own number is printed with its check digit
    int NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade;

    // A full copy: the bank rules read the correspondent fields and the two flags too.
    void Assign(const TContaBancaria& src) { *this = src; }
};

class TPessoa {
public:
    virtual ~TPessoa() = default;
    TPessoa() = default;
    TPessoa(const TPessoa&) = default;
    TPessoa& operator=(const TPessoa&) = default;

    // The account first: codes for many titles read it, and little else, of the cedente.
    TContaBancaria ContaBancaria;
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString EnderecoCedente;
    QString RazaoSocial;
    TEndereco Endereco;

    void Assign(const TPessoa& src) { TPessoa::operator=(src); }
};

class TCedente : public TPessoa {
public:
    // The fields the free fields read come first, next to the title's own (see TTitulo).
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString CodigoConvenio;
    QString CodigoEmpresaBanco;
    bool Cedente7posicoes = false;
    QString IdentificacaoEmpresa;
    QString LinhaDigitavelRecibPagador;

    void Assign(const TCedente& src) { *this = src; }
};

class TTitulo {
public:
    TTitulo() = default;
    TTitulo(const TTitulo&) = default;
    TTitulo& operator=(const TTitulo&) = default;
    virtual ~TTitulo() = default;

    // What the bar code reads comes first and together (cedente, account, own number,
    // wallet, due date, amount): making codes for many titles then touches a few adjacent
    // cache lines of each title rather than a dozen spread over its three kilobytes.
    TCedente Cedente;
    QString NossoNumero;
    QString Carteira;
    QString ChaveASBACE;         // set by CodigoBarra: the free field for bank 021
    TDateTime DataVencimento = 0;
    TCurrency ValorDocumento;
    int CobrancaRegistrada = 1;  // 0: collection without registration
    QString Parcela;
    QString DataJuliana;         // four-digit Julian date, read by bank 399

    QString Name;
    qint64 Tag = 0;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    TPessoa Sacado;
    TPessoa SacadoAvalista;
    QString SeuNumero;
    QString NumeroDocumento;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    TDateTime DataProcessamento = 0;
    TDateTime DataDocumento = 0;
    TDateTime DataOcorrencia = 0;
    TDateTime DataCredito = 0;
    TDateTime DataAbatimento = 0;
    TDateTime DataDesconto = 0;
    TDateTime DataMoraJuros = 0;
    TDateTime DataProtesto = 0;
    TDateTime DataBaixa = 0;
    TCurrency ValorDespesaCobranca;
    TCurrency ValorAbatimento;
    TCurrency ValorDesconto;
    TCurrency ValorMoraJuros;
    TCurrency ValorIOF;
    TCurrency ValorOutrasDespesas;
    TCurrency ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    TCurrency DescontoAbatimento;
    TCurrency ValorCobrado;
    int TipoIdentificadorBoleto = 4;
    int GeraObsevacaoPadraoVariaveis = 0;

    // The bank of the title: the cedente's account bank.
    const TBanco& Banco() const { return Cedente.ContaBancaria.Banco; }

    // A full copy of the source's fields (parties, accounts and instruction lines included).
    void Assign(const TTitulo& src) { *this = src; }

    // The own number's check digit by the rule of the title's bank.
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    // The 44-digit bar code of the title's values of the moment. Sets ChaveASBACE (the
    // free field for bank 021, empty otherwise). A due date, amount or free field that
    // cannot make a valid code is an error, never a wrong code.
    TCobCodBar CodigoBarra();

    // The slip: preview, print, PDF and pictures (SaidaBoleto.cpp). GerarPDF writes the
    // slip into the user's private directory under the temporary location, under a name
    // made of the own number, the document number and the moment, never over another file;
    // it returns the path written and gives the slip's instruction lines. Operacao "I..."
    // also prints, "V..." also previews; OrigemGeracao other than "A" prints on the first
    // printer whose name holds "PDF".
    void Visualizar();
    void Imprimir();
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // The whole standard slip, black and white, one pixel a unit; and its compensation part.
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();
    // Writes the title into a fresh standard form (every value field of the enabled parts).
    void PreencherBoleto(TBoleto& Boleto);

    // The sum of three numbers in the format settings' decimal notation, as text.
    QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const;
};

// The 44-digit code of a bank, due date, amount and free field: bank, "9", the general
// check digit, the due-date factor, the amount in cents and the free field. A date before
// 1997-10-07, an amount outside 0..99,999,999.99 or a free field that is not 25 digits is
// an error naming the value.
QString CodigoBarraDe(QStringView banco3, TDateTime vencimento, TCurrency valor, QStringView campoLivre);

// An owned list of titles.
class TTituloList {
public:
    TTituloList() = default;
    TTituloList(const TTituloList&) = delete;
    TTituloList& operator=(const TTituloList&) = delete;

    int Count() const { return int(itens_.size()); }
    // Appends a copy of ATitulo (the argument stays the caller's); returns its index.
    int Add(const TTitulo& ATitulo);
    // Puts the title itself at Index; the list owns it from then on.
    void Insert(int Index, std::unique_ptr<TTitulo> ATitulo);
    // Replaces the title at Index with ATitulo, freeing the one that was there.
    void SetItem(int Index, std::unique_ptr<TTitulo> ATitulo);
    TTitulo& GetItem(int Index) const;
    TTitulo& operator[](int Index) const { return GetItem(Index); }
    int IndexOf(const TTitulo* ATitulo) const;
    // Removes and frees that very object; its former index, or -1 when absent.
    int Remove(const TTitulo* ATitulo);
    // First index from AStartAt whose item is exactly T (AExact) or T or derived; -1 if none.
    template <class T>
    int FindInstanceOf(bool AExact, int AStartAt = 0) const {
        for (int i = qMax(AStartAt, 0); i < Count(); ++i) {
            const TTitulo& t = *itens_[size_t(i)];
            if (AExact ? typeid(t) == typeid(T) : dynamic_cast<const T*>(&t) != nullptr) return i;
        }
        return -1;
    }
    void Clear() { itens_.clear(); }

private:
    void checarIndice(int Index, int limite) const;
    std::vector<std::unique_ptr<TTitulo>> itens_;
};

// A collection of titles and the attributes of the remittance or return file it is
// written to or read from. The files themselves are written and read by the bank classes.
class TCobranca {
public:
    QString Name;
    qint64 Tag = 0;
    QString NomeArquivo;
    int NumeroArquivo = 0;
    TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TTituloList Titulos;

    // Writes the remittance file of Titulos to NomeArquivo through the bank class of the
    // first title; true when the bank produced it. The file appears whole or not at all.
    bool GerarRemessa();
    // Reads the return file NomeArquivo into Titulos through the bank class the file names;
    // the bank's result (false for a file of fewer than three lines, or a bank that reads
    // nothing). A failure keeps the titles read before it.
    bool LerRetorno();

    // The text report of the collection: the file's attributes and every title's lines.
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }
};

}  // namespace boleto
