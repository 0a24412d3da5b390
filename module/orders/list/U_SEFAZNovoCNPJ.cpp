// TF_SEFAZ as a dialog: the user picks the customer's state, asks the registry, compares the
// registered address with the one the postal-code service gives for its CEP, and confirms one.
#include "module/orders/list/U_SEFAZ.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Services.h"

using namespace sefaz;

namespace {

// The dialog's own results besides ConsultaCNPJ's.
constexpr int kCepNaoEncontrado = 3;
constexpr int kErroCep = 9;

QString EnderecoCep(const TDadosCEP& d) {
    return d.Endereco + QLatin1Char(' ') + d.Bairro + QLatin1Char(' ') + d.Municipio + QLatin1Char('-') + d.UF;
}

}  // namespace

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ) {
    // Nothing asked yet: leaving the dialog at once gives -1, not a previous lookup's result.
    Inicializa(CodigoEmpresa);
    _CodigoEmpresa = CodigoEmpresa;
    _Documento = CNPJ;
    ShowModal();
    return _Resultado;
}

void TF_SEFAZ::FormCreate() {
    v_Height = height();
    _F_CEP = NovaConsultaCEP();
}

void TF_SEFAZ::FormDestroy() { _F_CEP.reset(); }

void TF_SEFAZ::FormShow() {
    LTipoDocumento->SetCaption(NomeDocumento());
    edDocumento->SetText(_Documento);
    resize(width(), v_Height - Panel1->Height());
    Panel1->SetVisible(false);
}

void TF_SEFAZ::cxButton1Click() {
    // The answer of an earlier lookup is not offered again.
    R_endereco1->SetChecked(true);
    R_endereco2->setText(QString());
    R_endereco2->SetEnabled(true);
    b_confirmar->SetEnabled(false);

    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
    const bool habilitado = _Resultado == kHabilitado || _Resultado == kNaoHabilitado;
    if (habilitado && !XMLCadastro.CEP.isEmpty()) {
        LProgresso->SetCaption(QStringLiteral("Validando CEP..."));
        switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
        case cep::kNaoEncontrado:
            LProgresso->SetCaption(QStringLiteral("CEP não encontrado!"));
            R_endereco2->setText(QStringLiteral("CEP não encontrado!"));
            R_endereco2->SetEnabled(false);
            _Resultado = kCepNaoEncontrado;
            break;
        case cep::kEncontrado:
            LProgresso->SetCaption(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
            R_endereco2->setText(EnderecoCep(_F_CEP->Dados()));
            // The registry's answer stands: a known CEP does not enable a taxpayer.
            break;
        default:
            LProgresso->SetCaption(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com "
                                                  "a Internet e tente consultar novamente."));
            _Resultado = kErroCep;
            break;
        }
    }
    switch (_Resultado) {
    case kHabilitado:
    case kNaoHabilitado:
    case kCepNaoEncontrado:
        resize(width(), v_Height);
        Panel1->SetVisible(true);
        b_confirmar->SetEnabled(true);
        break;
    case kSemConsulta:
    case kNaoConsultado:  // could not ask: another try is offered as for nothing to ask
    case kErroCep:
        if (ui::MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), ui::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
            cmbUF->SetFocus();
            throw base::EAbort();
        }
        SetModalResult(ui::mrCancel);
        break;
    default:
        break;
    }
}

void TF_SEFAZ::b_confirmarClick() {
    // The postal service's address only when it answered one.
    if (R_endereco2->Checked() && R_endereco2->Enabled() && !_F_CEP->Dados().CEP.isEmpty()) {
        const TDadosCEP& d = _F_CEP->Dados();
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        XMLCadastro.Numero.clear();
    }
    SetModalResult(ui::mrOk);
}
