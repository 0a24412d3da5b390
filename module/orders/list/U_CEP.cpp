#include "module/orders/list/U_CEP.h"

#include "WS_CEP.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/CepSql.h"
#include "module/orders/list/ConsultaCEP.h"
#include "module/services/ObtemISDMCep.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

#include <limits>

namespace {

// The search results: a table in memory, emptied when it is opened again.
class TTabelaCep : public db::TDataSet {
protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<base::Variant>>&) override {
        columns = {{QStringLiteral("Cep"), db::TFieldType::ftString, 20},
                   {QStringLiteral("Endereco"), db::TFieldType::ftString, 100},
                   {QStringLiteral("Bairro"), db::TFieldType::ftString, 100},
                   {QStringLiteral("Municipio"), db::TFieldType::ftString, 100},
                   {QStringLiteral("Uf"), db::TFieldType::ftString, 20}};
    }
};

int Milissegundos(const char* chave, int padrao) {
    bool ok = false;
    const int v = base::Settings().value(QString::fromLatin1(chave)).trimmed().toInt(&ok);
    return ok && v > 0 ? v : padrao;
}

// The authentication value never reaches an error text.
[[noreturn]] void Repassa(const base::Exception& e, const base::Secret& hash) {
    if (hash.isEmpty()) throw base::Exception(e.Message());
    throw base::Exception(hash.redact(e.Message()));
}

}  // namespace

TF_CEP::TF_CEP(QWidget* owner) : TF_Global_Form5(owner, QStringLiteral("F_CEP")) {
    SetCaption(QStringLiteral("Pesquisa CEP"));
    resize(700, 440);
    KeyPreview = true;

    B_OK = CriaBotao(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("OK"));
    B_Cancela = CriaBotao(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QStringLiteral("Cancela"));
    B_Localiza = CriaBotao(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localizar"));

    auto* filtros = new ui::TPanel(this, QStringLiteral("Panel1"));
    filtros->SetAlign(ui::alTop);
    filtros->SetHeight(64);
    filtros->SetBevelOuter(ui::bvNone);
    const auto rotulo = [filtros](const QString& nome, const QString& texto, int x, int w) {
        auto* l = new ui::TLabel(filtros, nome, texto);
        l->SetBounds(x, 6, w, 16);
        return l;
    };
    const auto edit = [filtros](const QString& nome, int x, int w) {
        auto* e = new ui::TEdit(filtros, nome);
        e->SetBounds(x, 24, w, 24);
        e->CharCase = ui::ecUpperCase;
        return e;
    };
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Endereço"), 8, 220);
    edtEnd = edit(QStringLiteral("edtEnd"), 8, 220);
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Bairro"), 236, 140);
    edtBairro = edit(QStringLiteral("edtBairro"), 236, 140);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Município"), 384, 140);
    edtMunic = edit(QStringLiteral("edtMunic"), 384, 140);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("UF"), 532, 40);
    edtUf = edit(QStringLiteral("edtUf"), 532, 40);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Limitar ao máximo"), 580, 110);
    spnLimite = new TNumEdit(filtros, QStringLiteral("spnLimite"));
    spnLimite->SetBounds(580, 24, 80, 24);
    spnLimite->SetDecimals(0);
    spnLimite->SetShowSeparator(false);
    spnLimite->SetValue(30);
    Label1->SetFocusControl(edtEnd);
    Label2->SetFocusControl(edtBairro);
    Label3->SetFocusControl(edtMunic);
    Label4->SetFocusControl(edtUf);
    Label5->SetFocusControl(spnLimite);

    CDS = std::make_unique<TTabelaCep>();
    CDS->Name = QStringLiteral("CDS");
    DS_CDS.Name = QStringLiteral("DS_CDS");
    DS_CDS.SetDataSet(CDS.get());
    cxGrid1 = new ui::TDBGrid(this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(ui::alClient);
    const int banda = cxGrid1->AddBand(QStringLiteral("Resultados"));
    for (const auto& [campo, titulo, largura] : {std::tuple{"Cep", "CEP", 80}, std::tuple{"Endereco", "Endereco", 220},
                                                std::tuple{"Bairro", "Bairro", 130}, std::tuple{"Municipio", "Municipio", 130},
                                                std::tuple{"Uf", "UF", 40}}) {
        ui::TColumn* c = cxGrid1->AddColumn(QString::fromLatin1(campo), QString::fromLatin1(titulo), largura);
        c->Band = banda;
        c->ReadOnly = true;
    }
    cxGrid1->SetReadOnly(true);
    cxGrid1->LayoutChanged();
    cxGrid1->SetDataSource(&DS_CDS);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), ui::ShortCut(ui::VK_F3));
    OK1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), ui::ShortCut(ui::VK_RETURN));
    Cancela1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), ui::ShortCut(ui::VK_ESCAPE));
    PopupMenu = PopupMenu1;

    Q_Cidade.Name = QStringLiteral("Q_Cidade");
    Q_Cidade.DatabaseName = db::kDataBase;
    Q_Cidade.SQL.SetText(cep::kSqlCidade);
    Q_CEP.Name = QStringLiteral("Q_CEP");
    Q_CEP.DatabaseName = db::kDataBase;
    Q_CEP.SQL.SetText(cep::kSqlCep);

    const auto ms = std::chrono::milliseconds(Milissegundos("Services/CepTimeoutMs", 15000));
    HTTPRIO.timeout = ms;
    HTTPRIO.connectTimeout = std::min(ms, HTTPRIO.connectTimeout);

    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    cxGrid1->OnDblClick = [this](ui::TObject* s) { cxGrid1DBTableView1DblClick(s); };
    Pesquisar1->OnClick = [this](ui::TObject* s) { Pesquisar1Click(s); };
    OK1->OnClick = [this](ui::TObject* s) { OK1Click(s); };
    Cancela1->OnClick = [this](ui::TObject* s) { Cancela1Click(s); };

    Inicializa();
}

TF_CEP::~TF_CEP() {
    DS_CDS.SetDataSet(nullptr);
}

void TF_CEP::Inicializa() { cep::Inicializa(Dados); }

QString TF_CEP::pInfo() {
    auto q = NovaQuery();
    q->SQL.SetText(cep::kSqlInfoSessao);
    q->Open();
    const auto texto = [&q](const char* campo) { return q->FieldByName(campo)->AsString(); };
    return cep::InfoInstalacao(texto("SERVER_HOST"), texto("HOST"), texto("DB_NAME"), texto("OS_USER"), texto("SESSION_USER"));
}

int TF_CEP::Consulta(const QString& pCEP) {
    Inicializa();
    const QString numero = cep::CepParaConsulta(pCEP);
    if (numero.isEmpty()) return cep::kNaoEncontrado;
    try {
        const auto servico = services::ObtemISDMCep(false, {}, &HTTPRIO);
        const auto registros = servico->ConsultaCep(services::CepHashAut().reveal(), numero, pInfo());
        if (registros.empty()) return cep::kNaoEncontrado;
        const services::cep::CepStruct* primeiro = registros.front().get();
        if (!primeiro) return cep::kErro;
        const cep::RegistroCEP r{primeiro->cod_munic(), primeiro->cep(),        primeiro->endereco(),
                                 primeiro->uf(),        primeiro->nome_munic(), primeiro->bairro()};
        if (!cep::RegistroCEPValido(r).isEmpty()) return cep::kErro;
        cep::PreencheDados(Dados, r);
        SincronizaTabelas();
        return cep::kEncontrado;
    } catch (const std::exception&) {
        Inicializa();
        return cep::kErro;
    }
}

void TF_CEP::SincronizaTabelas() {
    db::TransactionScope escopo(*Q_Cidade.Database());
    Q_Cidade.Close();
    Q_Cidade.ParamByName(QStringLiteral("UF"))->SetAsString(Dados.UF);
    Q_Cidade.ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(Dados.Municipio);
    Q_Cidade.Open();
    if (!Q_Cidade.IsEmpty()) {
        Dados.IDCidade = Q_Cidade.FieldByName("ID_CIDADE")->AsFloat();
    } else {
        const double id = ProximoSequencial(cep::kSequenciaCidade);
        auto ins = NovaQuery();
        ins->SQL.SetText(cep::kSqlInsereCidade);
        ins->ParamByName(QStringLiteral("ID_CIDADE"))->SetAsFloat(id);
        ins->ParamByName(QStringLiteral("CODIGO"))->SetAsFloat(id);
        ins->ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(Dados.Municipio);
        ins->ParamByName(QStringLiteral("UF"))->SetAsString(Dados.UF);
        ins->ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE"))->SetAsFloat(Dados.CodigoMunicipio.toDouble());
        ins->ExecSQL();
        Dados.IDCidade = id;
    }
    Q_Cidade.Close();

    Q_CEP.Close();
    Q_CEP.ParamByName(QStringLiteral("CEP"))->SetAsString(Dados.CEP);
    Q_CEP.Open();
    const bool existe = !Q_CEP.IsEmpty();
    Q_CEP.Close();
    if (!existe) {
        auto ins = NovaQuery();
        ins->SQL.SetText(cep::kSqlInsereCep);
        ins->ParamByName(QStringLiteral("CEP"))->SetAsString(Dados.CEP);
        ins->ParamByName(QStringLiteral("LOGRADOURO"))->SetAsString(Dados.Endereco);
        ins->ParamByName(QStringLiteral("CODIGO_CIDADE"))->SetAsFloat(Dados.IDCidade);
        ins->ParamByName(QStringLiteral("BAIRRO"))->SetAsString(Dados.Bairro);
        ins->ExecSQL();
    }
    escopo.Commit();
}

int TF_CEP::Pesquisa() {
    if (ShowModal() != ui::mrOk) return -2;
    const QString escolhido = CDS->Active() && !CDS->IsEmpty() ? CDS->FieldByName("Cep")->AsString() : QString();
    return Consulta(escolhido);
}

void TF_CEP::RecriaCDS() {
    CDS->Close();
    CDS->Open();
}

void TF_CEP::B_LocalizaClick(ui::TObject*) {
    const base::Secret hash = services::CepHashAut();
    std::vector<std::unique_ptr<services::cep::CepStruct>> registros;
    try {
        const auto servico = services::ObtemISDMCep(false, {}, &HTTPRIO);
        const double limite = spnLimite->Value();
        const qint32 limit = limite >= double(std::numeric_limits<qint32>::max())   ? std::numeric_limits<qint32>::max()
                             : limite <= double(std::numeric_limits<qint32>::min()) ? std::numeric_limits<qint32>::min()
                                                                                     : qint32(limite);
        registros = servico->ConsultaEndereco(hash.reveal(), edtEnd->Text(), edtBairro->Text(), edtMunic->Text(), edtUf->Text(),
                                              limit, pInfo());
    } catch (const base::Exception& e) {
        Repassa(e, hash);
    }
    RecriaCDS();
    CDS->DisableControls();
    try {
        for (const auto& r : registros) {
            if (!r) continue;
            CDS->Append();
            CDS->FieldByName("Cep")->SetAsString(cep::CepComHifen(r->cep()).left(20));
            CDS->FieldByName("Endereco")->SetAsString(r->endereco().left(100));
            CDS->FieldByName("Bairro")->SetAsString(r->bairro().left(100));
            CDS->FieldByName("Municipio")->SetAsString(r->nome_munic().left(100));
            CDS->FieldByName("Uf")->SetAsString(r->uf().left(20));
            CDS->Post();
        }
        CDS->First();
    } catch (...) {
        CDS->EnableControls();
        throw;
    }
    CDS->EnableControls();
    SetActiveControl(cxGrid1);
}

void TF_CEP::B_OKClick(ui::TObject*) {
    if (Modal()) SetModalResult(ui::mrOk);
    else Close();
}

void TF_CEP::B_CancelaClick(ui::TObject*) {
    if (Modal()) SetModalResult(ui::mrCancel);
    else Close();
}

void TF_CEP::cxGrid1DBTableView1DblClick(ui::TObject*) { B_OK->Click(); }

void TF_CEP::Pesquisar1Click(ui::TObject*) { B_Localiza->Click(); }

void TF_CEP::OK1Click(ui::TObject*) { B_OK->Click(); }

void TF_CEP::Cancela1Click(ui::TObject*) { B_Cancela->Click(); }

namespace {

// The registry dialog's view of a TF_CEP: the form lives as long as the lookup.
class TConsultaCEPForm : public IConsultaCEP {
public:
    TConsultaCEPForm() : form_(std::make_unique<TF_CEP>()) {}
    int Consulta(const QString& pCEP) override { return form_->Consulta(pCEP); }
    const TDadosCEP& Dados() const override { return form_->Dados; }

private:
    std::unique_ptr<TF_CEP> form_;
};

}  // namespace

void RegistraConsultaCEP() {
    DefineFabricaConsultaCEP([]() -> std::unique_ptr<IConsultaCEP> { return std::make_unique<TConsultaCEPForm>(); });
}
