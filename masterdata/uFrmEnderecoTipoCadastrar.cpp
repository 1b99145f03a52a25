/*
 * Keeps the list of address types and the one type being shown, edited or deleted. While idle,
 * moving through the list shows each row; a code, a double click or the search goes through
 * Carregar, which reads the type and turns editing on. Saving copies the controls into
 * vgEnderecoTipo, stores it and goes back through Limpar, which reads the list again. The handlers
 * test vgHabilitado to know the mode, and some code raises that flag for a moment to keep cursor
 * moves in the list from changing what is shown.
 */
#include "masterdata/uFrmEnderecoTipoCadastrar.h"
#include "ui_uFrmEnderecoTipoCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmEnderecoTipoPesquisar.h"
#include "masterdata/uTEnderecoTipo.h"

#include <QLocale>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

TFrmEnderecoTipoCadastrar::TFrmEnderecoTipoCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEnderecoTipoCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroRuasSetoresTiposEndereco);
    ui->dbgTipos->setDataSet(&cdsTipos);
    // Nine digits at most keep the code inside an int: 999999999 is below the limit of 2147483647.
    ui->EdtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,9}"_s), this));
    ui->EdtVolume->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.]{0,13}"_s), this));
    // setText puts the cursor at the end, so the position is kept and restored; otherwise typing
    // in the middle of the text would jump. textEdited is raised by the user's typing and not by
    // setText, so the handler does not call itself.
    connect(ui->EdtDescricao, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = ui->EdtDescricao->cursorPosition();
        ui->EdtDescricao->setText(texto.toUpper());
        ui->EdtDescricao->setCursorPosition(posicao);
    });
    connect(ui->EdtCodigo, &QLineEdit::editingFinished, this, [this] { Tratar([this] { CodigoSaiu(); }); });
    connect(ui->EdtDescricao, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { DescricaoSaiu(); }); });
    // The capacity is rewritten with the locale's digit grouping once the field is left: 12000
    // becomes 12.000 where the dot groups thousands. A blank field stays blank instead of turning
    // into 0.
    connect(ui->EdtVolume, &QLineEdit::editingFinished, this, [this] {
        if (!ui->EdtVolume->text().isEmpty())
            ui->EdtVolume->setText(QLocale().toString(Volume()));
    });
    connect(ui->ImgPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->dbgTipos, &QAbstractItemView::doubleClicked, this, [this] {
        Tratar([this] {
            if (!cdsTipos.IsEmpty())
                Carregar(cdsTipos.FieldByName(u"CdEnderecoTipo"_s).AsInteger());
        });
    });
    // The slot fires for cursor moves made by code as well as by the user, which is why
    // ListarTipos and Carregar raise vgHabilitado around theirs.
    connect(&cdsTipos, &TClientDataSet::AfterScroll, this, [this] { ExibirLinha(); });
    Limpar();
    Desabilitar();
}

TFrmEnderecoTipoCadastrar::~TFrmEnderecoTipoCadastrar() = default;

// EAbort is caught first and ends the action silently; another Exception has its message shown.
// Neither gets out into Qt's event loop.
void TFrmEnderecoTipoCadastrar::Tratar(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

void TFrmEnderecoTipoCadastrar::ListarTipos()
{
    // Loading the list moves its cursor: nothing is shown from it meanwhile.
    const bool habilitado = vgHabilitado;
    // ExibirLinha returns at once while this flag is true, so the scroll raised by SetData does
    // not fill the fields again just after Limpar has emptied them.
    vgHabilitado = true;
    TDataPacket tipos = TEnderecoTipo::ListarEnderecoTipo();
    tipos.Field(tipos.IndiceDoCampo(u"CdEnderecoTipo"_s)).Visible = false;
    tipos.Field(tipos.IndiceDoCampo(u"Mascara"_s)).Visible = false;
    tipos.Field(tipos.IndiceDoCampo(u"NmEnderecoTipo"_s)).DisplayLabel = u"Descrição do Tipo de Endereço"_s;
    TFieldDef& volume = tipos.Field(tipos.IndiceDoCampo(u"VolumePadrao"_s));
    volume.DisplayLabel = u"Capacidade Cm3"_s;
    volume.DisplayFormat = u"#,##0"_s;
    cdsTipos.SetData(tipos);
    ui->dbgTipos->setColumnWidth(tipos.IndiceDoCampo(u"NmEnderecoTipo"_s), 348);
    vgHabilitado = habilitado;
}

// Reads the number back from the grouped text. toInt gives 0 for text that holds no number, so a
// blank capacity counts as 0.
int TFrmEnderecoTipoCadastrar::Volume() const
{
    return RemoverCaracteres(ui->EdtVolume->text()).toInt();
}

// ---------------------------------------------------------------- modes

void TFrmEnderecoTipoCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->EdtCodigo->setEnabled(true);
    ui->ImgPesquisar->setEnabled(true);
    ui->EdtDescricao->setEnabled(false);
    ui->EdtVolume->setEnabled(false);
    // The list works only while idle; Habilitar turns it off so that a double click cannot load
    // another type over unsaved changes.
    ui->dbgTipos->setEnabled(true);
    HabilitarAtalhos({aNovo, aExcluir, aPesquisar});
}

void TFrmEnderecoTipoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->EdtCodigo->setEnabled(false);
    ui->ImgPesquisar->setEnabled(false);
    ui->EdtDescricao->setEnabled(true);
    ui->EdtVolume->setEnabled(true);
    ui->dbgTipos->setEnabled(false);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->EdtDescricao->setFocus();
}

void TFrmEnderecoTipoCadastrar::Limpar()
{
    ui->EdtCodigo->clear();
    ui->EdtDescricao->clear();
    ui->EdtVolume->clear();
    vgEnderecoTipo.reset();
    // Reading the list again here is what makes a saved type appear in it, since SalvarRegistro
    // ends with Limpar.
    ListarTipos();
}

void TFrmEnderecoTipoCadastrar::LimparVariaveis()
{
    vgEnderecoTipo.reset();
    TfrmPadrao::LimparVariaveis();
}

void TFrmEnderecoTipoCadastrar::Novo()
{
    Limpar();
    // Created after Limpar, which drops the type held before.
    vgEnderecoTipo = std::make_unique<TEnderecoTipo>();
    Habilitar();
}

// ---------------------------------------------------------------- loading and showing

void TFrmEnderecoTipoCadastrar::Carregar(int pCodigo)
{
    // The assignment happens only if the read succeeds; when it throws, the type held before and
    // the fields stay as they were.
    vgEnderecoTipo = TEnderecoTipo::PegarEnderecoTipo(pCodigo);
    Exibir(*vgEnderecoTipo);
    const bool habilitado = vgHabilitado;
    // Locate moves the cursor to the loaded type's row. With the flag up, ExibirLinha does not
    // replace the object just read with one built from the list's columns.
    vgHabilitado = true;
    cdsTipos.Locate(u"CdEnderecoTipo"_s, pCodigo);
    vgHabilitado = habilitado;
    Habilitar();
}

void TFrmEnderecoTipoCadastrar::Exibir(const TEnderecoTipo& pTipo)
{
    ui->EdtCodigo->setText(QString::number(pTipo.Codigo()));
    ui->EdtDescricao->setText(pTipo.Nome());
    ui->EdtVolume->setText(QLocale().toString(pTipo.VolumePadrao()));
}

// Follows the list's cursor while idle, building the type from the row without reading it again.
// The object is held, not just displayed, because ExcluirRegistro deletes the type in
// vgEnderecoTipo.
void TFrmEnderecoTipoCadastrar::ExibirLinha()
{
    if (vgHabilitado || cdsTipos.IsEmpty())
        return;
    vgEnderecoTipo = std::make_unique<TEnderecoTipo>(cdsTipos.FieldByName(u"CdEnderecoTipo"_s).AsInteger(),
                                                     cdsTipos.FieldByName(u"NmEnderecoTipo"_s).AsString(),
                                                     cdsTipos.FieldByName(u"VolumePadrao"_s).AsInteger());
    Exibir(*vgEnderecoTipo);
}

void TFrmEnderecoTipoCadastrar::CodigoSaiu()
{
    if (vgHabilitado)
        return;
    const QString texto = ui->EdtCodigo->text().trimmed();
    if (texto.isEmpty())
        return;
    // The field is emptied and focused before the exception goes on to Tratar, which shows the
    // message, so the user can type another code straight away.
    try {
        Carregar(texto.toInt());
    } catch (const Exception&) {
        ui->EdtCodigo->clear();
        ui->EdtCodigo->setFocus();
        throw;
    }
}

void TFrmEnderecoTipoCadastrar::DescricaoSaiu()
{
    if (!vgHabilitado || ui->EdtDescricao->text().trimmed().isEmpty())
        return;
    // The type's own code goes with the name, so that a loaded type which keeps its name can be
    // told from a different type using it; 0 stands for no type held. The result only brings a
    // warning and the focus back, and the text is left as typed.
    const int codigo = vgEnderecoTipo ? vgEnderecoTipo->Codigo() : 0;
    if (TEnderecoTipo::OutroTipoComNome(ui->EdtDescricao->text(), codigo) != 0) {
        TDialogo::Mensagem(TEnderecoTipo::MensagemNomeRepetido(), TituloDaAplicacao(), TIcone::Aviso, mbOK);
        ui->EdtDescricao->setFocus();
    }
}

void TFrmEnderecoTipoCadastrar::Pesquisar()
{
    TFrmEnderecoTipoPesquisar dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || dialogo.CdEnderecoTipo() == 0)
        return;
    Carregar(dialogo.CdEnderecoTipo());
}

// ---------------------------------------------------------------- save and delete

void TFrmEnderecoTipoCadastrar::SalvarRegistro()
{
    if (ui->EdtDescricao->text().trimmed().isEmpty()) {
        ui->EdtDescricao->setFocus();
        Log(u"Informe a descrição do Tipo de Endereço!"_s);
        throw Exception(u"Informe a descrição do Tipo de Endereço!"_s);
    }
    ComAguarde([this] {
        if (!vgEnderecoTipo)
            vgEnderecoTipo = std::make_unique<TEnderecoTipo>();
        // The code is taken from the disabled field: after Novo it is blank and toInt gives 0,
        // while a loaded type 12 gives 12 again.
        vgEnderecoTipo->setCodigo(ui->EdtCodigo->text().trimmed().toInt());
        vgEnderecoTipo->setNome(ui->EdtDescricao->text().trimmed());
        vgEnderecoTipo->setVolumePadrao(Volume());
        vgEnderecoTipo->Salvar(*vgHistorico);
    });
    // Reached only when saving succeeds; an exception leaves the typed text and the type in place
    // for another try.
    Limpar();
}

void TFrmEnderecoTipoCadastrar::ExcluirRegistro()
{
    // No, or no type shown: nothing is deleted and nothing is reported.
    if (TDialogo::Mensagem(
            u"Deseja realmente Excluir este Tipo de Endereço?\rObs: Só podera ser excluída caso não "
            u"existe endereços vinculados..."_s,
            u"Excluir Tipo de Endereço"_s, TIcone::Pergunta, mbYes | mbNo) != mbYes ||
        !vgEnderecoTipo || vgEnderecoTipo->Codigo() == 0)
        Abort();
    TEnderecoTipo::Excluir(vgEnderecoTipo->Codigo(), *vgHistorico);
}
