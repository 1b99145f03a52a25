/*
 * Edits the station-to-street map as rows of cdsMapa, which the constructor copies from
 * TRuaPicking. Typing a station moves the grid to its row, leaving the field checks it, and Lancar
 * appends the new pair; ExcluirLinha removes a row and notes its station in FExcluidas. These
 * changes stay in memory until SalvarRegistro hands the map and FExcluidas over together. The
 * event filter gives Enter, Delete and focus changes their meaning here, and the errors its
 * actions raise go through TratarAcao.
 */
#include "masterdata/uFrmEstacaoRuaPicking.h"
#include "ui_uFrmEstacaoRuaPicking.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesTela.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTRuaPicking.h"

#include <QFocusEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

TFrmEstacaoRuaPicking::TFrmEstacaoRuaPicking(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEstacaoRuaPicking>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroEnderecos);
    SoNumeros(ui->EdtEstacao);
    SoNumeros(ui->EdtRua);
    ui->dbgMapa->setDataSet(&cdsMapa);
    ui->dbgVinculados->setDataSet(&cdsVinculados);

    // The map as the older table holds it, by prefix.
    cdsMapa.CreateDataSet({TFieldDef(u"Estacao"_s, ftString, TRuaPicking::TamanhoEstacao, u"Estação"_s),
                           TFieldDef(u"Rua"_s, ftString, 4, u"Rua"_s)});
    // The rows are copied one by one because cdsMapa has its own field definitions, with the
    // station limited to TamanhoEstacao characters.
    const TDataPacket estacoes = TRuaPicking::ListarEstacoes();
    // The grid is detached during the fill, so it does not follow every Append; EnableControls
    // reattaches it once the cursor is back on the first row.
    cdsMapa.DisableControls();
    for (int i = 0; i < estacoes.RecordCount(); ++i) {
        cdsMapa.Append();
        cdsMapa.FieldByName(u"Estacao"_s).setValue(estacoes.AsString(i, u"Estacao"_s));
        cdsMapa.FieldByName(u"Rua"_s).setValue(estacoes.AsString(i, u"Rua"_s));
        cdsMapa.Post();
    }
    cdsMapa.First();
    cdsMapa.EnableControls();

    // textEdited comes only from the user's typing, not from clear() or setText(). EstacaoSaiu
    // relies on this Locate: it compares the station with the current row alone.
    connect(ui->EdtEstacao, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (!texto.isEmpty())
            cdsMapa.Locate(u"Estacao"_s, texto, false, true);
    });
    connect(ui->EdtEstacao, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { EstacaoSaiu(); }); });
    connect(ui->btnLancar, &QPushButton::clicked, this, [this] { TratarAcao([this] { Lancar(); }); });
    connect(ui->dbgMapa, &QAbstractItemView::clicked, this,
            [this] { TratarAcao([this] { ListarVinculados(); }); });
    // These three filters must be matched by the removals in the destructor.
    ui->EdtRua->installEventFilter(this);
    ui->dbgMapa->installEventFilter(this);
    ui->dbgVinculados->installEventFilter(this);

    Limpar();
    Desabilitar();
}

TFrmEstacaoRuaPicking::~TFrmEstacaoRuaPicking()
{
    // The fields go after this window's part of it: no event of theirs reaches it then.
    for (QWidget* campo : std::initializer_list<QWidget*>{ui->EdtRua, ui->dbgMapa, ui->dbgVinculados})
        campo->removeEventFilter(this);
}

// ---------------------------------------------------------------- modes

void TFrmEstacaoRuaPicking::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    // Qt disables a panel's children with it, so one call covers whatever the panel holds.
    ui->pnlEstacao->setEnabled(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TFrmEstacaoRuaPicking::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->pnlEstacao->setEnabled(true);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->EdtEstacao->setFocus();
}

void TFrmEstacaoRuaPicking::Novo()
{
    // No blank record is made: the rows loaded by the constructor are already what is edited.
    Habilitar();
}

void TFrmEstacaoRuaPicking::Limpar()
{
    // clear() does not emit textEdited, so the grid stays on its current row.
    ui->EdtEstacao->clear();
    ui->EdtRua->clear();
    ui->EdtNomeRua->clear();
    FExcluidas.clear();
}

// ---------------------------------------------------------------- fields

void TFrmEstacaoRuaPicking::EstacaoSaiu()
{
    const QString estacao = ui->EdtEstacao->text().trimmed();
    // A field that is empty or disabled has nothing to check, so leaving it then raises no
    // message.
    if (estacao.isEmpty() || !ui->EdtEstacao->isEnabled())
        return;
    // The cursor was moved while typing, so a station already in the map is the current row here.
    // The exact comparison lets the text pass when the cursor merely rests on some other row.
    if (!cdsMapa.IsEmpty() && cdsMapa.FieldByName(u"Estacao"_s).AsString() == estacao) {
        ui->EdtEstacao->setFocus();
        throw Exception(u"estação já cadastrada..."_s);
    }
    // A station is accepted only when at least one address exists for it.
    if (!TRuaPicking::ExisteEnderecoDaEstacao(estacao)) {
        ui->EdtEstacao->setFocus();
        throw Exception(u"Não existe endereço para esta estação."_s);
    }
}

void TFrmEstacaoRuaPicking::VerificarRua()
{
    // Cleared first, so that a street not found does not keep the name of the one before.
    ui->EdtNomeRua->clear();
    const QString texto = ui->EdtRua->text().trimmed();
    if (texto.isEmpty())
        return;
    try {
        ui->EdtNomeRua->setText(TRuaPicking::PegarRuaPicking(texto.toInt())->Descricao());
        return;
    } catch (const Exception&) {
        // Not found: the save may create it.
    }
    // Any answer but Yes raises, which also stops Lancar before it appends the row.
    if (TDialogo::Mensagem(u"Deseja criar esta Rua de Picking?"_s, u"Confirmação"_s, TIcone::Aviso,
                           mbYes | mbNo, mbNo) != mbYes)
        throw Exception(u"Rua não cadastrada"_s);
}

void TFrmEstacaoRuaPicking::Lancar()
{
    // toInt gives 0 for an empty or non-numeric text, so a blank street and "0" both end here
    // without a message.
    if (ui->EdtRua->text().trimmed().toInt() <= 0)
        return;
    // Both checks raise on refusal and come before Append, so a refused launch leaves no
    // half-filled row in the map.
    VerificarRua();
    const QString estacao = ui->EdtEstacao->text().trimmed();
    TRuaPicking::ValidarEstacao(estacao);
    cdsMapa.Append();
    cdsMapa.FieldByName(u"Estacao"_s).setValue(estacao);
    cdsMapa.FieldByName(u"Rua"_s).setValue(TRuaPicking::RuaDoMapa(ui->EdtRua->text()));
    cdsMapa.Post();
    // The fields are emptied before the focus moves. Launched with Enter, the focus is still in
    // "Rua", and leaving it runs VerificarRua, which returns at once on an empty text instead of
    // asking again about a new street.
    ui->EdtEstacao->clear();
    ui->EdtRua->clear();
    ui->EdtNomeRua->clear();
    ui->EdtEstacao->setFocus();
}

void TFrmEstacaoRuaPicking::ListarVinculados()
{
    if (cdsMapa.IsEmpty())
        return;
    // The click has already made its row current, so the station is read from the cursor.
    cdsVinculados.SetData(
        TRuaPicking::ListarEnderecosDaEstacao(cdsMapa.FieldByName(u"Estacao"_s).AsString()));
    MostrarColunas(ui->dbgVinculados, cdsVinculados,
                   {{u"nmEndereco", u"Endereço"},
                    {u"nmEnderecoRua", u"Rua"},
                    {u"nmEnderecoSetor", u"Setor"},
                    {u"nmEnderecoTipo", u"Tipo"}});
}

void TFrmEstacaoRuaPicking::ExcluirLinha()
{
    if (cdsMapa.IsEmpty())
        return;
    // Read before the deletion, while the row is still current.
    const QString estacao = cdsMapa.FieldByName(u"Estacao"_s).AsString();
    if (estacao.isEmpty() || TDialogo::Mensagem(u"Deseja excluir a Estação?"_s, u"Confirmação"_s,
                                                TIcone::Pergunta, mbYes | mbNo) != mbYes)
        return;
    // Noted first and taken back if Delete raises, so FExcluidas never names a station whose row
    // could not be removed.
    FExcluidas.append(estacao);
    try {
        cdsMapa.Delete();
    } catch (const Exception&) {
        FExcluidas.removeLast();
        throw Exception(u"Não foi possível excluir o lançamento"_s);
    }
}

bool TFrmEstacaoRuaPicking::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui->EdtRua) {
        if (evento->type() == QEvent::KeyPress && !KeyPreview()) {
            // Enter reaches the launch only while the window does not turn it into Tab.
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                ui->btnLancar->click();
                // The key is consumed, so the line edit does not handle Enter as well.
                return true;
            }
        } else if (evento->type() == QEvent::FocusIn) {
            // Enter in "Rua" launches the row instead of moving to the next field.
            setKeyPreview(false);
        } else if (evento->type() == QEvent::FocusOut) {
            // Restored whatever the reason for leaving, so that Enter moves between the other
            // fields again.
            setKeyPreview(true);
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // A message box or another window taking the focus, or a popup menu, is not the user
            // leaving the field. Without this test the question asked by VerificarRua could itself
            // set off a second check.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                TratarAcao([this] { VerificarRua(); });
        }
    } else if ((objeto == ui->dbgMapa || objeto == ui->dbgVinculados) && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Delete) {
            // Ctrl+Delete deletes nothing on either grid.
            if (objeto == ui->dbgMapa && !(tecla->modifiers() & Qt::ControlModifier))
                TratarAcao([this] { ExcluirLinha(); });
            // Consumed even when nothing is deleted, so the key does not go on to the grid.
            return true;
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- save

void TFrmEstacaoRuaPicking::SalvarRegistro()
{
    QList<TEstacaoRua> mapa;
    // Deleted rows are no longer in this data, so their stations travel separately. With stations
    // 12 and 15, deleting 12 gives a map holding only 15 and an FExcluidas holding 12.
    const TDataPacket linhas = cdsMapa.Data();
    mapa.reserve(linhas.RecordCount());
    for (int i = 0; i < linhas.RecordCount(); ++i)
        mapa.append({linhas.AsString(i, u"Estacao"_s), linhas.AsString(i, u"Rua"_s)});
    ComAguarde([&] { TRuaPicking::SalvarEstacoes(mapa, FExcluidas); });
}
