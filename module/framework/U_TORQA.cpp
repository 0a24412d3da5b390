#include "module/framework/U_TORQA.h"

#include "platform/db/Identifier.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>
#include <optional>
#include <vector>

std::unique_ptr<db::TQuery> NovaQuery() {
    auto q = std::make_unique<db::TQuery>();
    q->DatabaseName = kDataBase;
    return q;
}

void ExecutaBloco(const QString& Bloco) {
    auto q = NovaQuery();
    q->SQL.Add(Bloco);
    q->ExecSQL();
}

namespace {

// "SELECT <campos> FROM <tabela> WHERE <chave> = :1" and, with a condition, "AND (<condição>)".
void MontaSelectPorChave(db::TQuery& q, const QString& Tabela, const QString& Campos, const QString& CampoChave,
                         const QString& Condicao) {
    db::CheckIdentifier(Tabela);
    db::CheckIdentifier(CampoChave, 1);
    q.SQL.Add(QStringLiteral("SELECT ") + Campos + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") +
              CampoChave + QStringLiteral(" = :1"));
    if (!Condicao.isEmpty()) q.SQL.Add(QStringLiteral("AND (") + Condicao + QStringLiteral(")"));
}

}  // namespace

// ------------------------------------------------------------------ database lookups

QString RetornaUsuario() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT USER FROM DUAL"));
    q->Open();
    return q->FieldByName(QStringLiteral("USER"))->AsString();
}

int RetornaCodigoUsuario() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT UID CODIGO_USER FROM DUAL"));
    q->Open();
    return int(q->FieldByName(QStringLiteral("CODIGO_USER"))->AsInteger());
}

Variant RetornaEmpresa() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("select TORQA.PKG_TORQA.Get_Empresa EMPRESA from dual"));
    q->Open();
    const Variant v = q->FieldByName(QStringLiteral("EMPRESA"))->Value();
    return v.isNull() ? v : Variant::FromInt(v.toInt());
}

QString RetornaNomeEmpresa(double CodigoEmpresa) {
    if (CodigoEmpresa <= 0) return QStringLiteral("<Todas>");
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("select RAZAO_SOCIAL NOME from TORQA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q->ParamByName(QStringLiteral("empresa"))->SetAsFloat(CodigoEmpresa);
    q->Open();
    return q->FieldByName(QStringLiteral("NOME"))->AsString().toUpper();
}

std::unique_ptr<QImage> RetornaLogotipoEmpresa() {
    // A missing or unreadable logo only leaves the printout without it.
    try {
        auto q = NovaQuery();
        q->SQL.Add(QStringLiteral("SELECT LOGOTIPO FROM TORQA_FIS.EMPRESA"));
        q->SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = TORQA.PKG_TORQA.GET_EMPRESA"));
        q->Open();
        if (q->IsEmpty() || q->Fields(0)->IsNull()) return nullptr;
        auto image = std::make_unique<QImage>();
        if (!image->loadFromData(q->Fields(0)->AsBlob(), "BMP")) return nullptr;
        return image;
    } catch (const std::exception&) {
        return nullptr;
    }
}

TDateTime DataHoraServidor() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT SYSDATE Data FROM DUAL"));
    q->Open();
    return q->FieldByName(QStringLiteral("Data"))->AsDateTime();
}

Variant RetornaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Condicao,
                     const Variant& ValorChave) {
    auto q = NovaQuery();
    MontaSelectPorChave(*q, Tabela, Campo, CampoChave, Condicao);
    q->ParamByName(QStringLiteral("1"))->SetAsString(ValorChave.toString());
    q->Open();
    if (q->IsEmpty()) return Variant();
    return q->Fields(0)->Value();
}

std::unique_ptr<db::TParams> RetornaRegistro(const QString& Tabela, const QString& Campos, const QString& CampoChave,
                                             const QString& Condicao, const Variant& ValorChave) {
    auto q = NovaQuery();
    MontaSelectPorChave(*q, Tabela, Campos, CampoChave, Condicao);
    q->ParamByName(QStringLiteral("1"))->SetValue(ValorChave);
    q->Open();
    if (q->IsEmpty()) return nullptr;
    auto params = std::make_unique<db::TParams>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::TField* f = q->Fields(i);
        db::TParam* p = params->CreateParam(db::TFieldType::ftString, f->FieldName(), db::TParamType::ptInputOutput);
        p->SetAsString(f->AsString());
    }
    return params;
}

Variant RetornaConfigTorqa(const QString& Campo) {
    db::CheckIdentifier(Campo, 1);
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM TORQA.CONFIG_TORQA"));
    q->Open();
    if (q->IsEmpty()) return Variant();
    return q->Fields(0)->Value();
}

double ProximoSequencial(const QString& Sequencia) {
    const QString nome = Sequencia.trimmed();
    try {
        db::CheckIdentifier(nome);
        auto q = NovaQuery();
        q->SQL.Add(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    } catch (const std::exception&) {
        // The screens show this text; the database's own says less to the user.
        throw base::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

bool CategoriaPedidoAtiva(double SequencialCategoria) {
    if (SequencialCategoria == 0) return true;
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral(" Select Ativa "));
    q->SQL.Add(QStringLiteral("   from torqa_ven.categoria_pedido "));
    q->SQL.Add(QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido"));
    q->ParamByName(QStringLiteral("sequencial_categoria_pedido"))->SetAsFloat(SequencialCategoria);
    q->Open();
    if (q->IsEmpty()) {
        ui::Application()->MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                                      ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    if (q->FieldByName(QStringLiteral("Ativa"))->AsInteger() == 0) {
        ui::Application()->MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"),
                                      QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    return true;
}

int EntidadeAtiva(double IdEntidade) {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral(" select ativa "));
    q->SQL.Add(QStringLiteral("   from torqa_ven.entidade "));
    q->SQL.Add(QStringLiteral("  where id_entidade = :id_entidade "));
    q->ParamByName(QStringLiteral("id_entidade"))->SetAsFloat(IdEntidade);
    q->Open();
    if (q->IsEmpty()) return 0;
    return int(q->FieldByName(QStringLiteral("ativa"))->AsInteger());
}

// ------------------------------------------------------------------ scratch lists

void LimpaClausulaIn(int Chave) {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("DELETE TORQA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q->ParamByName(QStringLiteral("Chave"))->SetAsInteger(Chave);
    q->ExecSQL();
}

void InsereClausulaIn(int Chave, const Variant& Valor) {
    QString coluna;
    QString dados;
    switch (Valor.type()) {
    case Variant::Type::Integer:
    case Variant::Type::Float:
        coluna = QStringLiteral("NUMERO ) ");
        dados = Valor.toString();
        break;
    case Variant::Type::Date: {
        coluna = QStringLiteral("DATA )");
        const TDateTime d = Valor.toDate();
        dados = base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), d);
        if (base::TimeOf(d) != 0) dados += base::FormatDateTime(QStringLiteral(" hh:nn:ss"), d);
        break;
    }
    case Variant::Type::Text:
        coluna = QStringLiteral("CARACTER ) ");
        dados = Valor.rawText();
        break;
    default:
        throw base::Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , ") + coluna +
               QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(Chave);
    q->ParamByName(QStringLiteral("DADOS"))->SetAsString(dados);
    q->ExecSQL();
}

// ------------------------------------------------------------------ connection hand-over

QString LeParametrosSessao() {
    const QString marca = QStringLiteral("*BDE*");
    QStringList linhas;
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("select * from torqa.torqa_session where name like '*BDE*%' order by n_value"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        QString nome = q->FieldByName(QStringLiteral("NAME"))->AsString();
        nome.remove(marca);
        linhas << nome + QLatin1Char('=') + q->FieldByName(QStringLiteral("C_VALUE"))->AsString();
    }
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("delete torqa.torqa_session where name like '*BDE*%'"));
    q->ExecSQL();
    return linhas.join(QLatin1Char('\n'));
}

// ------------------------------------------------------------------ texts of queries

QString SubstituiTexto(const QString& Texto, const QString& Antigo, const QString& Novo) {
    if (Antigo.isEmpty()) return Texto;
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = Texto.indexOf(Antigo, from, Qt::CaseSensitive);
        if (at < 0) break;
        out += QStringView(Texto).mid(from, at - from);
        out += Novo;
        from = at + Antigo.size();
    }
    out += QStringView(Texto).mid(from);
    return out;
}

void SubstituiTextoSQL(db::TQuery& Query, const QString& Antigo, const QString& Novo) {
    QStringList linhas = Query.SQL.Lines();
    for (QString& l : linhas) l = SubstituiTexto(l, Antigo, Novo);
    if (linhas != Query.SQL.Lines()) Query.SQL.Assign(linhas);
}

QString JuntaLinhas(const QString& Texto) {
    if (Texto.isEmpty()) return {};
    QString out;
    QStringList linhas = Texto.split(QLatin1Char('\n'));
    // A text ended by a line break has no empty last line.
    if (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
    for (const QString& l : linhas) out += l.trimmed() + QLatin1Char(' ');
    return out.trimmed();
}

Variant EscolheValor(const Variant& Condicao, const Variant& SeVerdadeiro, const Variant& SeFalso) {
    return Condicao.toBool() ? SeVerdadeiro : SeFalso;
}

// ------------------------------------------------------------------ records

bool RegistroAlterado(const db::TQuery* Query) {
    if (!Query || !Query->Active() || Query->IsEmpty()) return false;
    const db::TDataSetState state = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const db::TField* f = Query->Fields(i);
        const bool blob = f->DataType() == db::TFieldType::ftBlob || f->DataType() == db::TFieldType::ftMemo;
        if (blob) {
            if (f->Modified()) return true;
        } else if (state == db::TDataSetState::dsEdit) {
            if (f->Value().toString() != f->OldValue().toString()) return true;
        } else if (state == db::TDataSetState::dsInsert) {
            if (!f->IsNull()) return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------ numbers and files

int ArredondaInteiro(double Valor) {
    // Currency keeps four decimals: work on the exact count of ten-thousandths.
    const long long c = std::llround(Valor * 10000.0);
    const long long inteiro = c / 10000;  // toward zero
    const long long resto = c % 10000;    // negative for negative values: never rounds
    return int(resto >= 5000 ? inteiro + 1 : inteiro);
}

QString RetornaDiretorioTemporario() {
    QString dir = QDir::toNativeSeparators(QDir::tempPath());
    if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
    return dir;
}

// ------------------------------------------------------------------ controls

namespace {

// The rule of HabilitaControles for one control (controls it does not name are left alone).
void HabilitaControle(ui::TControl* c, bool Habilita) {
    if (auto* e = dynamic_cast<ui::TDBEdit*>(c)) {
        e->SetReadOnly(!Habilita);
        return;
    }
    const QString classe = c->ClassName();
    if (classe == QLatin1String("TEdit")) {
        static_cast<ui::TEdit*>(c)->SetReadOnly(!Habilita);
        return;
    }
    QWidget* w = c->Widget();
    const bool habilitavel = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<QDateTimeEdit*>(w) ||
                             dynamic_cast<ui::TRadioGroup*>(c) || dynamic_cast<ui::TDBLookupComboBox*>(c) ||
                             dynamic_cast<ui::TDBGrid*>(c);
    if (habilitavel) c->SetEnabled(Habilita);
}

// Depth first, inner controls before their container, in creation order. Widgets that are not
// controls (the inner parts of a page control or a grid) are passed through.
template <class Fn>
void PercorreControles(QWidget* container, const Fn& fn) {
    for (QObject* o : container->children()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow()) continue;
        PercorreControles(w, fn);
        if (auto* c = dynamic_cast<ui::TControl*>(w)) fn(c);
    }
}

// The plain check boxes inside a group, at any depth.
std::vector<ui::TCheckBox*> CaixasDeMarcar(QWidget* grupo) {
    std::vector<ui::TCheckBox*> caixas;
    PercorreControles(grupo, [&](ui::TControl* c) {
        if (c->ClassName() == QLatin1String("TCheckBox")) caixas.push_back(static_cast<ui::TCheckBox*>(c));
    });
    return caixas;
}

// A key of an INI text: the value of `chave` in section `secao` (both without case).
std::optional<QString> LeIni(const QString& texto, const QString& secao, const QString& chave) {
    bool naSecao = false;
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        linha = linha.trimmed();
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            naSecao = linha.mid(1, linha.size() - 2).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao) continue;
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0 && linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return std::nullopt;
}

// "True"/"False" in any case, or a whole number (0 is false).
std::optional<bool> TextoBooleano(const QString& valor) {
    if (valor.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (valor.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const qlonglong n = valor.toLongLong(&ok);
    if (ok) return n != 0;
    return std::nullopt;
}

}  // namespace

void HabilitaControles(QWidget* Container, bool Habilita) {
    if (!Container) return;
    PercorreControles(Container, [Habilita](ui::TControl* c) { HabilitaControle(c, Habilita); });
}

// ------------------------------------------------------------------ preferences

void GravaPreferenciaUsuario(const QString& Form, QWidget* Grupo) {
    QString ini;
    for (ui::TCheckBox* caixa : CaixasDeMarcar(Grupo))
        ini += QStringLiteral("[%1]\r\nChecked=%2\r\n\r\n")
                   .arg(caixa->Name(), caixa->Checked() ? QStringLiteral("True") : QStringLiteral("False"));

    auto q = NovaQuery();
    for (const char* linha : {"BEGIN ", "  UPDATE TORQA.PREFERENCIA_USUARIO ", "     SET PREFERENCIA = :PREFERENCIA ",
                              "   WHERE USERNAME = USER ", "     AND FORM = :FORM; ", " IF SQL%NOTFOUND THEN ",
                              "   INSERT INTO TORQA.PREFERENCIA_USUARIO ( ", "     ID_PREFERENCIA_USUARIO, ",
                              "     USERNAME, ", "     FORM, ", "     PREFERENCIA) ", "   VALUES ( ",
                              "     TORQA.SQ_PREFERENCIA_USUARIO.NEXTVAL, ", "     USER, ", "     :FORM, ",
                              "     :PREFERENCIA ", "   ); ", " END IF; ", "END; "})
        q->SQL.Add(QString::fromLatin1(linha));
    q->ParamByName(QStringLiteral("FORM"))->SetAsString(Form);
    q->ParamByName(QStringLiteral("PREFERENCIA"))->SetAsBlob(ini.toLatin1());
    q->ExecSQL();
}

QString ArquivoPreferenciaUsuario(const QString& Form) {
    // The key names a file: anything that could leave the folder becomes '_'.
    QString nome = Form;
    for (QChar& c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) c = QLatin1Char('_');
    if (nome.startsWith(QLatin1Char('.'))) nome.replace(0, 1, QLatin1Char('_'));
    return RetornaDiretorioTemporario() + nome + QStringLiteral(".INI");
}

void CarregaPreferenciaUsuario(const QString& Form, QWidget* Grupo) {
    QByteArray bytes;
    {
        auto q = NovaQuery();
        q->SQL.Add(QStringLiteral("SELECT P.PREFERENCIA "));
        q->SQL.Add(QStringLiteral("  FROM TORQA.PREFERENCIA_USUARIO P "));
        q->SQL.Add(QStringLiteral(" WHERE P.USERNAME = USER "));
        q->SQL.Add(QStringLiteral("   AND P.FORM = :FORM "));
        q->ParamByName(QStringLiteral("FORM"))->SetAsString(Form);
        q->Open();
        if (!q->IsEmpty()) bytes = q->FieldByName("PREFERENCIA")->AsBlob();
    }

    // Written as a new file that replaces the old one (never through a link planted there).
    const QString arquivo = ArquivoPreferenciaUsuario(Form);
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit())
        throw base::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, saida.errorString()));

    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        throw base::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(arquivo, entrada.errorString()));
    const QString ini = QString::fromLatin1(entrada.readAll());
    for (ui::TCheckBox* caixa : CaixasDeMarcar(Grupo)) {
        const std::optional<QString> valor = LeIni(ini, caixa->Name(), QStringLiteral("Checked"));
        if (!valor) continue;
        if (const std::optional<bool> marcado = TextoBooleano(*valor)) caixa->SetChecked(*marcado);
    }
}
