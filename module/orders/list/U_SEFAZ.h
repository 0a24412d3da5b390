#pragma once
// TF_SEFAZ ("Consulta Cadastro"): asks the state tax authority's taxpayer registry, through the
// NF-e manager service of the company's e-invoice settings, whether a company customer is
// enabled for sales. Answers are kept a day in TORQA.CACHE_CADASTRO. The order list and the
// shipping check each own an instance and call ConsultaCNPJ without showing the form.
//
// Results of ConsultaCNPJ (CadastroSefaz.h): 0 enabled, 1 not enabled, -1 nothing to ask (no
// settings for the company, a CNPJ that is not 14 digits or a state that is not one of the 27,
// a registry answer other than "111" and "112"), 2 could not ask (connection, certificate,
// time-out, HTTP error status, error answer, an answer without cStat or without a
// registration). The reason is in XMLCadastro.MotivoRetorno, never holding the password.
//
// Installation settings (base::Settings, each with its environment override):
//   Network/CaFile               an extra CA bundle for the manager's certificate
//   Network/AllowBasicOverHttp   "1" lets the credentials go to an http:// address
//   Sefaz/ReadTimeoutMs          the exchange's time-out (12000)
//   Sefaz/ConnectTimeoutMs       the connect time-out (5000, never more than the other)
#include "module/framework/C_PesquisaGlobal5.h"  // TRadioButton
#include "module/orders/list/CadastroSefaz.h"
#include "module/orders/list/ConsultaCEP.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class TF_SEFAZ : public ui::TForm {
public:
    explicit TF_SEFAZ(QWidget* owner = nullptr);
    ~TF_SEFAZ() override;
    QString ClassName() const override { return QStringLiteral("TF_SEFAZ"); }

    // --- components
    ui::TLabel* LTipoDocumento;
    ui::TEdit* edDocumento;
    ui::TComboBox* cmbUF;
    ui::TButton* cxButton1;  // "&Prosseguir"
    ui::TLabel* LProgresso;
    ui::TPanel* Panel1;
    ui::TLabel* L_nome;
    TRadioButton* R_endereco1;
    TRadioButton* R_endereco2;
    ui::TLabel* L_cep;
    ui::TButton* b_confirmar;  // "C&onfirmar"

    // --- fields
    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = sefaz::kSemConsulta;
    int v_Height = 0;
    TXMLCadastro XMLCadastro;

    // The registry situation of the company with that CNPJ in that state, for the company's
    // NF-e manager settings (see above). Failures to ask never raise; database errors do.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // Clears the answer and sets the result to -1.
    void Inicializa(double CodigoEmpresa);
    QString NomeDocumento() const;
    static QString GetValueTag(const QString& sTag, const QString& sXML) { return sefaz::GetValueTag(sTag, sXML); }
    static bool FindString(const QString& sSubString, const QString& sString) {
        return sefaz::FindString(sSubString, sString);
    }

private:
    enum class TFalha { Nenhuma, NadaAConsultar, NaoConsultado };
    // Fetches the answer (cache or service) and reads cStat and xMotivo; the failure says
    // which result a missing answer gives.
    TFalha ConsultaCadastro(double CodigoEmpresa, const QString& Documento, const QString& UF, TXMLCadastro& Cadastro);
    void Progresso(const QString& texto);

public:
    // --- the interactive lookup
    // The postal-code lookup that compares the registered address (created with the form).
    std::unique_ptr<IConsultaCEP> _F_CEP;
    // Shows the dialog for that company and CNPJ; the user picks the state and asks. Returns
    // the last result: 0 enabled, 1 not enabled, 3 enabled or not but the CEP unknown to the
    // postal service, -1, 2 or 9 when the user gave up after a failed lookup (also -1 when the
    // dialog is left before asking).
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    void FormCreate();
    void FormDestroy();
    void FormShow();
    void cxButton1Click();   // "&Prosseguir"
    void b_confirmarClick();  // "C&onfirmar"
};
