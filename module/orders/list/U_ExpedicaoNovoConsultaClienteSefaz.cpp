#include "module/orders/list/U_ExpedicaoNovoConsultaClienteSefaz.h"

#include "module/framework/U_TORQA.h"
#include "platform/db/Query.h"
#include "module/orders/list/ExpedicaoSql.h"
#include "module/orders/list/SituacaoSefaz.h"
#include "module/orders/list/U_SEFAZ.h"
#include "module/orders/list/U_ExpedicaoLogin.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/ui/Services.h"

#include "platform/base/Clock.h"

#include <QRegularExpression>
#include <QTextCursor>

using namespace expedicao;
using base::Variant;

std::function<std::unique_ptr<TConsultaCadastro>()> CriaConsultaCadastro;

namespace {

const QString kBorda = QStringLiteral("+--------+-------------------------------+-----------------+------------+");
const QString kCabecalho = QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |");
const QString kSemPedidos = QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR");
const QString kErroConsulta = QStringLiteral("***ERRO NA CONSULTA A SEFAZ***");
const QString kHistorico = sefaz::kHistoricoConsultaAutomatica;
const QString kHistoricoNaoConsultado = QStringLiteral(
    "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");
const QString kMsgSemPermissao = QStringLiteral("Usuário sem permissão para Liberar Romaneio");

const QColor kVermelho(255, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kPreto(0, 0, 0);

// The occurrence of one lookup, and the block of a customer reported as not enabled.
void GravaOcorrencia(double cliente, const QString& cgc, const QString& historico, const QString& xml,
                     bool bloqueia = false) {
    sefaz::TOcorrenciaSefaz o;
    o.CodigoCliente = cliente;
    o.Cgc = cgc;
    o.Resposta = xml;
    o.Historico = historico;
    o.ArquivoNuloSemResposta = true;
    o.Bloqueia = bloqueia;
    sefaz::RegistraConsultaSefaz(o);
}

// The dialog's own registry lookup.
class ConsultaSefaz : public TConsultaCadastro {
public:
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) override {
        return sefaz_.ConsultaCNPJ(CodigoEmpresa, CNPJ, UF);
    }
    QString XMLCadastro() const override { return sefaz_.XMLCadastro.XML; }

private:
    TF_SEFAZ sefaz_;
};

void GravaSituacao(double pedido, int tipoConsulta, const QString& letra) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlSituacaoPedido);
    q->ParamByName(QStringLiteral("TIPO_CONSULTA"))->SetAsFloat(tipoConsulta);
    q->ParamByName(QStringLiteral("SITUACAO"))->SetAsString(letra);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
    q->ExecSQL();
}

QString Direita(const QString& texto, int largura) { return texto.rightJustified(largura, QLatin1Char(' ')); }

}  // namespace

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz")) {
    SetCaption(QStringLiteral("Consulta Cliente Sefaz"));
    resize(760, 480);
    pnlTop = new ui::TPanel(this, QStringLiteral("pnlTop"));
    pnlTop->SetBounds(0, 64, 760, 56);
    lblConsultandoRomaneio = new ui::TLabel(pnlTop, QStringLiteral("lblConsultandoRomaneio"));
    lblConsultandoRomaneio->SetBounds(8, 4, 600, 20);
    QFont negrito = lblConsultandoRomaneio->font();
    negrito.setBold(true);
    lblConsultandoRomaneio->setFont(negrito);
    QPalette pal = lblConsultandoRomaneio->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblConsultandoRomaneio->setPalette(pal);
    barraProgressoConsulta = new TProgressBar(pnlTop, QStringLiteral("barraProgressoConsulta"));
    barraProgressoConsulta->SetBounds(8, 28, 740, 20);
    pnlCenter = new ui::TPanel(this, QStringLiteral("pnlCenter"));
    pnlCenter->SetBounds(0, 120, 760, 360);
    redtResultado = new TRichEdit(pnlCenter, QStringLiteral("redtResultado"));
    redtResultado->SetBounds(4, 4, 752, 352);
    redtResultado->setReadOnly(true);
    redtResultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    redtResultado->setLineWrapMode(QTextEdit::NoWrap);
    QFont fixa(QStringLiteral("Lucida Console"));
    fixa.setStyleHint(QFont::Monospace);
    fixa.setPixelSize(12);
    redtResultado->setFont(fixa);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    FormCreate(this);
}

TF_ExpedicaoNovoConsultaClienteSefaz::~TF_ExpedicaoNovoConsultaClienteSefaz() { FormDestroy(this); }

void TF_ExpedicaoNovoConsultaClienteSefaz::FormCreate(ui::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    SEFAZ = CriaConsultaCadastro ? CriaConsultaCadastro() : std::make_unique<ConsultaSefaz>();
}

void TF_ExpedicaoNovoConsultaClienteSefaz::FormDestroy(ui::TObject* Sender) {
    SEFAZ.reset();
    TF_Single_Form5::FormDestroy(Sender);
}

void TF_ExpedicaoNovoConsultaClienteSefaz::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    barraProgressoConsulta->setValue(0);
    lblConsultandoRomaneio->SetCaption(QString());
    redtResultado->clear();
    Linhas.clear();
    consultado_ = false;
}

void TF_ExpedicaoNovoConsultaClienteSefaz::FormActivate(ui::TObject*) {
    // Once per showing: bringing the dialog back to the front asks nobody again.
    if (consultado_) return;
    consultado_ = true;
    try {
        executaConsultaSefaz();
    } catch (...) {
        erro_ = std::current_exception();
    }
}

void TF_ExpedicaoNovoConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio) {
    romaneioConsulta = romaneio;
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    erro_ = nullptr;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlSomaConsulta);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(romaneio);
    q->Open();
    const double soma = q->IsEmpty() || q->Fields(0)->IsNull() ? 0 : q->Fields(0)->AsFloat();
    if (soma <= 0) return;
    ShowModal();
    if (erro_) {
        std::exception_ptr e = erro_;
        erro_ = nullptr;
        std::rethrow_exception(e);
    }
}

void TF_ExpedicaoNovoConsultaClienteSefaz::executaConsultaSefaz() { ConsultaClientesRomaneio(romaneioConsulta); }

void TF_ExpedicaoNovoConsultaClienteSefaz::AdicionaLinha(const QString& linha, const QColor& cor) {
    Linhas.emplace_back(linha, cor);
    QTextCursor c(redtResultado->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(cor);
    if (!redtResultado->document()->isEmpty()) c.insertBlock();
    c.insertText(linha, f);
}

void TF_ExpedicaoNovoConsultaClienteSefaz::ConsultaClientesRomaneio(double romaneio) {
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    auto rows = NovaQuery();
    rows->SQL.SetText(kSqlClientesRomaneio);
    rows->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(romaneio);
    rows->Open();
    if (rows->IsEmpty()) {
        AdicionaLinha(kSemPedidos, kPreto);
        return;
    }
    barraProgressoConsulta->setMaximum(int(rows->FieldByName("TOTAL")->AsInteger()));
    lblConsultandoRomaneio->SetCaption(QStringLiteral("Consultando o Romaneio... ") + QString::number(romaneio, 'f', 0));
    AdicionaLinha(kBorda, kPreto);
    AdicionaLinha(kCabecalho, kPreto);
    AdicionaLinha(kBorda, kPreto);
    auto ultimo = NovaQuery();
    ultimo->SQL.SetText(kSqlUltimoBloqueio);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        barraProgressoConsulta->setValue(barraProgressoConsulta->value() + 1);
        const double pedido = rows->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
        const double cliente = rows->FieldByName("CODIGO_CLIENTE")->AsFloat();
        const int tipo = int(rows->FieldByName("TIPO_CONSULTA")->AsInteger());
        const QString inicio = QStringLiteral("|") + Direita(QString::number(pedido, 'f', 0), 8) + QStringLiteral("|") +
                               Direita(QString::number(cliente, 'f', 0), 8) + QStringLiteral("-") +
                               rows->FieldByName("NOME_FANTASIA")->AsString() + QStringLiteral("|");
        auto marcaBloqueado = [&] {
            bloqueado = true;
            if (!sMsg.isEmpty()) sMsg += QLatin1Char('\r');
            sMsg += QString::number(cliente, 'f', 0);
        };
        ultimo->Close();
        ultimo->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(cliente);
        ultimo->Open();
        if (!ultimo->IsEmpty() && ultimo->Fields(0)->AsString() == QStringLiteral("B")) {
            AdicionaLinha(inicio + QStringLiteral(" NAO CONSULTADO  |     SIM    |"), kVermelho);
            marcaBloqueado();
            continue;
        }
        if (rows->FieldByName("TIPO_PESSOA")->AsString() != QStringLiteral("J")) {
            GravaSituacao(pedido, tipo, QStringLiteral("H"));
            AdicionaLinha(inicio + QStringLiteral(" HABILITADO      |     NÃO    |"), kVerde);
            continue;
        }
        try {
            if (!SEFAZ) throw base::Exception(QStringLiteral("Consulta ao cadastro de contribuintes indisponível."));
            const int r = SEFAZ->ConsultaCNPJ(rows->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                              rows->FieldByName("CGC")->AsString(), rows->FieldByName("UF")->AsString());
            const QString xml = SEFAZ->XMLCadastro();
            const QString cgc = rows->FieldByName("CGC")->AsString();
            if (r == 0) {
                GravaOcorrencia(cliente, cgc, kHistorico, xml);
                GravaSituacao(pedido, tipo, QStringLiteral("H"));
                AdicionaLinha(inicio + QStringLiteral(" HABILITADO      |     NÃO    |"), kVerde);
            } else if (r == 1) {
                GravaOcorrencia(cliente, cgc, kHistorico, xml, true);
                GravaSituacao(pedido, tipo, QStringLiteral("B"));
                AdicionaLinha(inicio + QStringLiteral(" BLOQUEADO       |     SIM    |"), kVermelho);
                marcaBloqueado();
            } else if (r == -1) {
                GravaOcorrencia(cliente, cgc, kHistorico, xml);
                GravaSituacao(pedido, tipo, QStringLiteral("H"));
                AdicionaLinha(inicio + QStringLiteral(" ISENTO          |     NÃO    |"), kVerde);
            } else {
                GravaOcorrencia(cliente, cgc, kHistoricoNaoConsultado, xml);
                GravaSituacao(pedido, tipo, QStringLiteral("N"));
                AdicionaLinha(inicio + QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), kPreto);
                qtdeNaoConsultado += 1;
            }
        } catch (const base::EAbort&) {
            throw;
        } catch (const std::exception&) {
            // A row that could not be looked up or written is a row not checked.
            AdicionaLinha(kErroConsulta, kVermelho);
            qtdeNaoConsultado += 1;
        }
    }
    AdicionaLinha(kBorda, kPreto);
}

bool TF_ExpedicaoNovoConsultaClienteSefaz::validarPedidosSemConsulta() {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlLiberaSemSintegra);
    q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(RetornaUsuario().trimmed());
    q->Open();
    if (q->IsEmpty() || q->Fields(0)->IsNull() || q->Fields(0)->AsInteger() != 1) {
        ui::MessageDlg(kMsgSemPermissao, ui::mtWarning, ui::mbOK);
        throw base::EAbort();
    }
    std::unique_ptr<TF_ExpedicaoLogin> login(new TF_ExpedicaoLogin(this));
    login->ShowModal();
    return login->Conectou;
}
