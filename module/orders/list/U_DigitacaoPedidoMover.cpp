#include "module/orders/list/U_DigitacaoPedidoMover.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/list/PedidoComandosMensagens.h"
#include "module/orders/list/PedidoComandosSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Services.h"

using namespace pedidos;

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TF_DigitacaoPedido* lista)
    : TF_Single_Form5(lista, QStringLiteral("F_DigitacaoPedidoMover")), lista_(lista) {
    SetCaption(QStringLiteral("Mover Pedido"));
    resize(520, 300);
    // The separator first, "&Confirmar" after it, "&Sair" after that.
    ToolButton1 = ToolBar1->AddSeparator(QStringLiteral("ToolButton1"));
    B_Confirmar = CriaBotao(ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"),
                            QStringLiteral("Confirmar"));
    B_Sair->setParent(nullptr);
    B_Sair->setParent(ToolBar1);
    B_Sair->show();

    GroupBox1 = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("Pedido Origem"));
    GroupBox1->SetBounds(8, 60, 504, 180);
    struct Linha {
        const char* legenda;
        const char* nome;
        ui::TLabel** alvo;
    };
    const Linha linhas[] = {{"Empresa", "txtEmpresa", &txtEmpresa},     {"Pedido", "txtPedido", &txtPedido},
                            {"Agente", "txtAgente", &txtAgente},        {"Cliente", "txtCliente", &txtCliente},
                            {"Categoria", "txtCategoria", &txtCategoria}, {"Total Pedido", "txtTotalPedido", &txtTotalPedido}};
    int y = 20;
    int n = 1;
    for (const Linha& l : linhas) {
        auto* legenda = new ui::TLabel(GroupBox1, QStringLiteral("Label%1").arg(n++), QString::fromUtf8(l.legenda));
        legenda->SetBounds(10, y, 90, 20);
        *l.alvo = new ui::TLabel(GroupBox1, QString::fromLatin1(l.nome));
        (*l.alvo)->SetBounds(104, y, 390, 20);
        y += 26;
    }
    lbEmpresaDestino = new ui::TLabel(this, QStringLiteral("lbEmpresaDestino"), QStringLiteral("Empresa Destino"));
    lbEmpresaDestino->SetBounds(10, 254, 110, 20);
    ComboEmpresa = new ui::TDBLookupComboBox(this, QStringLiteral("ComboEmpresa"));
    ComboEmpresa->SetBounds(124, 250, 386, 24);

    Q_Empresa.DatabaseName = kDataBase;
    Q_Empresa.SQL.SetText(kSqlEmpresaDestino);
    ComboEmpresa->SetListSource(&DS_Empresa);
    ComboEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    ComboEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Confirmar->OnClick = [this](ui::TObject* s) { B_ConfirmarClick(s); };
}

TF_DigitacaoPedidoMover::~TF_DigitacaoPedidoMover() = default;

void TF_DigitacaoPedidoMover::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    db::TQuery& m = lista_->MainTable;
    auto texto = [&m](const char* campo) { return m.FieldByName(campo)->AsString(); };
    const QString empresa = texto("CODIGO_EMPRESA");
    txtEmpresa->SetCaption(empresa + QStringLiteral(" - ") + lista_->ComboEmpresa->Text());
    txtPedido->SetCaption(texto("NUMERO_PEDIDO"));
    txtAgente->SetCaption(texto("CODIGO_ENTIDADE_REPRESENTANTE") + QStringLiteral(" - ") + texto("NOME_FANTASIA_REPRESENTANTE"));
    txtCliente->SetCaption(texto("CODIGO_ENTIDADE_CLIENTE") + QStringLiteral(" - ") + texto("NOME_FANTASIA_CLIENTE"));
    txtCategoria->SetCaption(texto("SEQUENCIAL_CATEGORIA_PEDIDO") + QStringLiteral(" - ") + texto("DESCRICAO_CATEGORIA"));
    txtTotalPedido->SetCaption(base::FormatFloat(QStringLiteral(",0.00"), m.FieldByName("VALOR_TOTAL_GRID")->AsFloat()));
    Q_Empresa.Close();
    Q_Empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA_ORIGEM"))->SetAsFloat(m.FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_Empresa.Open();
    ComboEmpresa->RefreshList();
    Q_Empresa.First();
    ComboEmpresa->SetKeyValue(Q_Empresa.IsEmpty() ? base::Variant() : Q_Empresa.FieldByName("CODIGO_EMPRESA")->Value());
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(ui::TObject*) {
    const base::Variant destino = ComboEmpresa->KeyValue();
    if (destino.isNull()) {
        ui::MessageDlg(kMsgInformeEmpresaDestino, ui::mtWarning, ui::mbOK);
        throw base::EAbort();
    }
    db::TQuery& m = lista_->MainTable;
    const QString pergunta = kMsgConfirmaMover.arg(m.FieldByName("NUMERO_PEDIDO")->AsString(),
                                                   m.FieldByName("CODIGO_EMPRESA")->AsString(), destino.toString());
    if (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlMoverPedido);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"))->SetAsFloat(m.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->SetAsFloat(destino.toFloat());
    q->ExecSQL();
    movido_ = true;
    if (Modal()) SetModalResult(ui::mrOk);
    else Close();
}
