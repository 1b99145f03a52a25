/*
 * Searches the history of one record and shows it in a grid. The constructor loads the functions
 * into cdsFuncoes and the drop-down; Pesquisar turns the chosen name back into a code through that
 * dataset and fills cdsHistorico, which the grid displays.
 */
#include "frame/uFrmHistorico.h"
#include "ui_uFrmHistorico.h"

#include "frame/uTHistorico.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

TfrmHistorico::TfrmHistorico(QWidget* parent) : TfrmPadrao(parent), ui(std::make_unique<Ui::frmHistorico>())
{
    ui->setupUi(this);
    ui->dbgHistorico->setDataSet(&cdsHistorico);
    ui->dbgHistorico->horizontalHeader()->setStretchLastSection(true);
    // Runs before the signals are connected, so filling the drop-down does not trigger the Close
    // calls.
    ComClasse([this] { ListarFuncoes(); });
    connect(ui->cbxFuncao, &QComboBox::currentIndexChanged, this, [this] { cdsHistorico.Close(); });
    connect(ui->edtCodigoRegistro, &QLineEdit::textChanged, this, [this] { cdsHistorico.Close(); });
    HabilitarAtalhos({aPesquisar});
}

TfrmHistorico::~TfrmHistorico() = default;

void TfrmHistorico::ListarFuncoes()
{
    cdsFuncoes.SetData(THistorico::ListarFuncoes());
    for (cdsFuncoes.First(); !cdsFuncoes.Eof(); cdsFuncoes.Next())
        ui->cbxFuncao->addItem(cdsFuncoes.FieldByName(u"nmFuncao"_s).AsString());
    ui->cbxFuncao->setCurrentIndex(ui->cbxFuncao->count() > 0 ? 0 : -1);
}

void TfrmHistorico::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // Closed before the checks, so a refused search leaves an empty grid and not the previous
    // record's rows.
    cdsHistorico.Close();
    bool numero = false;
    // " 15 " gives 15; an empty field or "15a" leaves numero false.
    const qint64 registro = ui->edtCodigoRegistro->text().trimmed().toLongLong(&numero);
    if (!numero || registro < 0) {
        ui->edtCodigoRegistro->setFocus(Qt::OtherFocusReason);
        LogException(u"Código inválido!"_s);
    }
    // Locate also moves the cursor to the function's row, from which cdFuncao is read next.
    if (!cdsFuncoes.Locate(u"nmFuncao"_s, ui->cbxFuncao->currentText()))
        return;
    const qint64 funcao = cdsFuncoes.FieldByName(u"cdFuncao"_s).AsLargeInt();
    ComClasse([&] { cdsHistorico.SetData(THistorico::Pesquisar(funcao, registro)); });
    const struct
    {
        const char16_t* campo;
        const char16_t* titulo;
    } colunas[] = {{u"DataHora", u"Data e Hora"}, {u"nmUsuario", u"Usuário"}, {u"Observacao", u"Observação"},
                   {u"Estacao", u"Estação"},      {u"Modulo", u"Módulo"},     {u"Versao", u"Versão"}};
    for (const auto& c : colunas)
        cdsHistorico.FieldByName(QString::fromUtf16(c.campo)).setDisplayLabel(QString::fromUtf16(c.titulo));
    cdsHistorico.FieldByName(u"DataHora"_s).setDisplayFormat(u"dd/mm/yy hh:nn:ss"_s);
    // Comes last, so the widths fit the new captions and the date format.
    ui->dbgHistorico->resizeColumnsToContents();
}
