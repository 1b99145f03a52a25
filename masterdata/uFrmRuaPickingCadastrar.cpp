/*
 * Edits picking streets and links ranges of addresses to them. When idle, moving through cdsRuas
 * shows each street without opening it; a double click, a typed code or the search goes through
 * Carregar, which fills vgRuaPicking and starts the edit. FListando mutes the dataset's scroll
 * signal while code refills or repositions the list. Saving goes through vgRuaPicking and ends in
 * Limpar, which reloads both lists, while Vincular calls TRuaPicking directly and does not wait
 * for a save.
 */
#include "masterdata/uFrmRuaPickingCadastrar.h"
#include "ui_uFrmRuaPickingCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uFrmRuaPickingPesquisar.h"
#include "masterdata/uTRuaPicking.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

TFrmRuaPickingCadastrar::TFrmRuaPickingCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmRuaPickingCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroRuasSetoresTiposEndereco);
    // Read once and reused for every address listing. It has to be set before Limpar runs below,
    // since that already lists addresses.
    FMascaras = TEndereco::MascarasDoSistema();
    ui->dbgRuas->setDataSet(&cdsRuas);
    ui->dbgEnderecos->setDataSet(&cdsEnderecos);
    for (QLineEdit* campo : {ui->EdtCodigo, ui->EdtDe, ui->EdtAte})
        SoNumeros(campo);

    // setText puts the cursor at the end, so its position is saved and restored; otherwise typing
    // in the middle of a name would jump. setText does not fire textEdited, so the handler does
    // not call itself.
    connect(ui->EdtDescricao, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = ui->EdtDescricao->cursorPosition();
        ui->EdtDescricao->setText(texto.toUpper());
        ui->EdtDescricao->setCursorPosition(posicao);
    });
    connect(ui->EdtCodigo, &QLineEdit::textChanged, this, [this] { AtualizarGrupo(); });
    connect(ui->EdtCodigo, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { CodigoSaiu(); }); });
    connect(ui->EdtDescricao, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { DescricaoSaiu(); }); });
    connect(ui->ImgPesquisar, &QToolButton::clicked, this, [this] { TratarAcao([this] { Pesquisar(); }); });
    connect(ui->dbgRuas, &QAbstractItemView::doubleClicked, this, [this] {
        TratarAcao([this] {
            if (!vgHabilitado && RuaDaLista() > 0)
                Carregar(RuaDaLista());
        });
    });
    // A click on the row that is already current does not scroll the dataset, so the click is
    // handled along with AfterScroll.
    connect(ui->dbgRuas, &QAbstractItemView::clicked, this,
            [this] { TratarAcao([this] { ExibirLinha(); }); });
    connect(&cdsRuas, &TClientDataSet::AfterScroll, this, [this] { TratarAcao([this] { ExibirLinha(); }); });
    for (QLineEdit* limite : {ui->EdtDe, ui->EdtAte})
        connect(limite, &QLineEdit::textChanged, this, [this] { TratarAcao([this] { Previsualizar(); }); });
    connect(ui->btnVincular, &QPushButton::clicked, this, [this] { TratarAcao([this] { Vincular(); }); });

    Limpar();
    Desabilitar();
}

TFrmRuaPickingCadastrar::~TFrmRuaPickingCadastrar() = default;

// ---------------------------------------------------------------- lists

void TFrmRuaPickingCadastrar::ListarRuas()
{
    // SetData may move the cursor and fire AfterScroll, which would show a row nobody chose. The
    // rollback restores the flag even if the query throws.
    QScopedValueRollback listando(FListando, true);
    cdsRuas.SetData(TRuaPicking::ListarRuaPicking());
    MostrarColunas(ui->dbgRuas, cdsRuas, {{u"NmEnderecoRua", u"Nome da Rua"}});
}

int TFrmRuaPickingCadastrar::RuaDaLista() const
{
    if (!cdsRuas.Active() || cdsRuas.IsEmpty())
        return 0;
    return cdsRuas.FieldByName(u"CdEnderecoRua"_s).AsInteger();
}

void TFrmRuaPickingCadastrar::ListarEnderecos()
{
    TDataPacket enderecos = TRuaPicking::ListarEndereco(ui->EdtCodigo->text());
    TEndereco::FormatarLista(enderecos, TEscolhaMascara::PeloNivel, FMascaras);
    cdsEnderecos.SetData(enderecos);
    MostrarColunas(ui->dbgEnderecos, cdsEnderecos,
                   {{u"EnderecoFormatado", u"Endereço", 90},
                    {u"NmEnderecoRua", u"Nome da Rua"},
                    {u"NmEnderecoSetor", u"Setor"}});
    ui->lblTotalEnderecos->setText(u"Total de endereços: "_s + QString::number(cdsEnderecos.RecordCount()));
}

// ---------------------------------------------------------------- modes

void TFrmRuaPickingCadastrar::AtualizarGrupo()
{
    // By this test the group is open while a named street is shown and its name cannot be edited.
    // Habilitar, which enables the name field, opens the group directly.
    ui->grpEnderecoRua->setEnabled(!ui->EdtDescricao->text().isEmpty() && !ui->EdtDescricao->isEnabled());
}

void TFrmRuaPickingCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->EdtCodigo->setEnabled(true);
    ui->ImgPesquisar->setEnabled(true);
    ui->EdtDescricao->setEnabled(false);
    ui->dbgRuas->setEnabled(true);
    ui->grpEnderecoRua->setEnabled(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TFrmRuaPickingCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->EdtCodigo->setEnabled(false);
    ui->ImgPesquisar->setEnabled(false);
    ui->EdtDescricao->setEnabled(true);
    ui->dbgRuas->setEnabled(false);
    ui->grpEnderecoRua->setEnabled(true);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->EdtDescricao->setFocus();
}

void TFrmRuaPickingCadastrar::Limpar()
{
    ui->EdtCodigo->clear();
    ui->EdtDescricao->clear();
    ui->EdtDe->clear();
    ui->EdtAte->clear();
    ui->lstVincular->clear();
    vgRuaPicking.reset();
    // The lists come after the fields are cleared because ListarEnderecos reads the code field; in
    // the other order it would list the previous street's addresses.
    ListarRuas();
    ListarEnderecos();
    AtualizarGrupo();
}

void TFrmRuaPickingCadastrar::LimparVariaveis()
{
    vgRuaPicking.reset();
    TfrmPadrao::LimparVariaveis();
}

void TFrmRuaPickingCadastrar::Novo()
{
    Limpar();
    vgRuaPicking = std::make_unique<TRuaPicking>();
    Habilitar();
}

// ---------------------------------------------------------------- loading and showing

void TFrmRuaPickingCadastrar::Exibir(int pCodigo, const QString& pNome)
{
    // The name first: the code's change judges the link group by it.
    ui->EdtDescricao->setText(pNome);
    ui->EdtCodigo->setText(QString::number(pCodigo));
    AtualizarGrupo();
    ListarEnderecos();
}

void TFrmRuaPickingCadastrar::Carregar(int pCodigo)
{
    // Fetched before anything on screen changes, so a failure here neither shows a street nor
    // starts an edit.
    vgRuaPicking = TRuaPicking::PegarRuaPicking(pCodigo);
    Exibir(vgRuaPicking->Codigo(), vgRuaPicking->Descricao());
    {
        // The window is still idle at this point, so without the flag Locate would trigger
        // ExibirLinha and list the same addresses a second time.
        QScopedValueRollback listando(FListando, true);
        cdsRuas.Locate(u"CdEnderecoRua"_s, pCodigo);
    }
    Habilitar();
}

void TFrmRuaPickingCadastrar::ExibirLinha()
{
    // During an edit the shown street must not be replaced, during a refill the cursor is not the
    // user's choice, and an empty list gives 0.
    if (vgHabilitado || FListando || RuaDaLista() <= 0)
        return;
    Exibir(RuaDaLista(), cdsRuas.FieldByName(u"NmEnderecoRua"_s).AsString());
}

void TFrmRuaPickingCadastrar::CodigoSaiu()
{
    if (vgHabilitado)
        return;
    const QString texto = ui->EdtCodigo->text().trimmed();
    if (texto.isEmpty())
        return;
    try {
        Carregar(texto.toInt());
    } catch (const Exception&) {
        // Limpar also empties the code, so the user starts again in a blank field while the
        // exception goes on to the caller.
        Limpar();
        ui->EdtCodigo->setFocus();
        throw;
    }
}

void TFrmRuaPickingCadastrar::DescricaoSaiu()
{
    const QString nome = ui->EdtDescricao->text().trimmed();
    if (!vgHabilitado || nome.isEmpty())
        return;
    // A reserved name raises an exception, while a repeated one gives a warning; both send the
    // user back to the field. The current code goes along because the question is about another
    // street. For a new street the blank code is read as 0.
    if (TRuaPicking::NomeReservado(nome)) {
        ui->EdtDescricao->setFocus();
        throw Exception(TRuaPicking::MensagemNomeReservado());
    }
    if (TRuaPicking::OutraRuaComNome(nome, ui->EdtCodigo->text().toInt()) != 0) {
        TDialogo::Mensagem(TRuaPicking::MensagemNomeRepetido(), TituloDaAplicacao(), TIcone::Aviso, mbOK);
        ui->EdtDescricao->setFocus();
    }
}

void TFrmRuaPickingCadastrar::Pesquisar()
{
    TFrmRuaPickingPesquisar dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || dialogo.CdEnderecoRua() < 0)
        return;
    Carregar(dialogo.CdEnderecoRua());
}

// ---------------------------------------------------------------- range link

void TFrmRuaPickingCadastrar::Previsualizar()
{
    // Cleared first, so that an incomplete or reversed range does not leave the previous preview
    // on screen.
    ui->lstVincular->clear();
    const QString de = ui->EdtDe->text().trimmed();
    const QString ate = ui->EdtAte->text().trimmed();
    // The ends are compared as numbers: 9 to 10 is a valid range, though "9" sorts after "10" as
    // text. Equal ends pass as a range of one.
    if (de.isEmpty() || ate.isEmpty() || ate.toLongLong() < de.toLongLong())
        return;
    ui->lstVincular->addItems(TRuaPicking::ListarEnderecoAVincular(de, ate, QString(), false));
}

void TFrmRuaPickingCadastrar::Vincular()
{
    const QString de = ui->EdtDe->text().trimmed();
    const QString ate = ui->EdtAte->text().trimmed();
    if (de.isEmpty() || ate.isEmpty() || ate.toLongLong() < de.toLongLong()) {
        TDialogo::Mensagem(TRuaPicking::MensagemFaixaInvalida(), TituloDaAplicacao(), TIcone::Informacao,
                           mbOK);
        ui->EdtDe->setFocus();
        return;
    }
    // This is the same call as the preview, but with the street's code and true as the last
    // argument, which makes it link instead of just list.
    const QStringList resultado = TRuaPicking::ListarEnderecoAVincular(de, ate, ui->EdtCodigo->text(), true);
    // value(0) gives an empty string for an empty list, so that case also counts as not linked.
    // The range and preview then stay as they are.
    if (resultado.value(0) != u"Ok"_s)
        return;
    TDialogo::Mensagem(u"Endereços Vinculados com Sucesso!!!"_s, TituloDaAplicacao(), TIcone::Informacao,
                       mbOK);
    // Each clear fires Previsualizar through textChanged; with one end blank it returns without
    // querying.
    ui->EdtDe->clear();
    ui->EdtAte->clear();
    ui->lstVincular->clear();
    ListarEnderecos();
}

// ---------------------------------------------------------------- save and delete

void TFrmRuaPickingCadastrar::SalvarRegistro()
{
    const QString nome = ui->EdtDescricao->text().trimmed();
    if (nome.isEmpty()) {
        ui->EdtDescricao->setFocus();
        Log(u"Informe o nome da rua!"_s);
        throw Exception(u"Informe o nome da rua!"_s);
    }
    // Repeated from DescricaoSaiu because its exception does not stop a later save with the same
    // name.
    if (TRuaPicking::NomeReservado(nome)) {
        ui->EdtDescricao->setFocus();
        throw Exception(TRuaPicking::MensagemNomeReservado());
    }
    ComAguarde([&] {
        if (!vgRuaPicking)
            vgRuaPicking = std::make_unique<TRuaPicking>();
        // A new street has a blank code field, which toInt turns into 0.
        vgRuaPicking->setCodigo(ui->EdtCodigo->text().trimmed().toInt());
        vgRuaPicking->setDescricao(nome);
        vgRuaPicking->Salvar(*vgHistorico);
    });
    // Reached only when Salvar has not thrown, so a failed save leaves the typed name in place.
    Limpar();
}

// Never offered on the toolbar; kept for a window that offers it.
void TFrmRuaPickingCadastrar::ExcluirRegistro()
{
    // Without a loaded street the question is not asked, and an answer other than Yes aborts in
    // the same way.
    if (!vgRuaPicking ||
        TDialogo::Mensagem(u"Deseja realmente Excluir esta Rua de Picking?\rObs: Só podera ser excluída caso "
                           u"não existe endereços vinculados..."_s,
                           u"Excluir Rua de Picking"_s, TIcone::Pergunta, mbYes | mbNo) != mbYes)
        Abort();
    TRuaPicking::Excluir(vgRuaPicking->Codigo(), *vgHistorico);
}
