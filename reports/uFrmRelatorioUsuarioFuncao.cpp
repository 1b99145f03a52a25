/*
 * Reads up to four codes typed in the filter fields, queries the matching rows into cdsRelatorio
 * and shows them in the grid. Exportar and Imprimir work from that loaded dataset and do nothing
 * while it has no rows, so a search has to come first. Apart from that path, leaving a code field
 * runs MostrarNome, which only updates the label beside it; the search reads the fields' text
 * itself and does not depend on the names shown.
 */
#include "reports/uFrmRelatorioUsuarioFuncao.h"
#include "ui_uFrmRelatorioUsuarioFuncao.h"

#include "frame/uFuncao.h"
#include "frame/core/uException.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "reports/uFrmQrpUsuarioFuncao.h"

#include <QFocusEvent>

using namespace Qt::StringLiterals;

TFrmRelatorioUsuarioFuncao::TFrmRelatorioUsuarioFuncao(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmRelatorioUsuarioFuncao>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroPerfisUsuario);
    ui->dbgRelatorio->setDataSet(&cdsRelatorio);
    for (QLineEdit* campo : {ui->edtUsuario, ui->edtPerfil, ui->edtModulo, ui->edtFuncao}) {
        SoNumeros(campo);
        campo->installEventFilter(this);
    }
    HabilitarAtalhos({aPesquisar});
}

TFrmRelatorioUsuarioFuncao::~TFrmRelatorioUsuarioFuncao() = default;

int TFrmRelatorioUsuarioFuncao::Codigo(const QLineEdit* pCampo)
{
    // A number too large for an int also fails toInt and gives 0, so it reaches the query just as
    // a blank field does.
    return pCampo->text().trimmed().toInt();
}

bool TFrmRelatorioUsuarioFuncao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        // Only a move to another control counts as leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        auto* campo = qobject_cast<QLineEdit*>(objeto);
        // Switching to another window or opening a pop-up such as the context menu also sends
        // FocusOut; without these two tests the lookup would run while the user is still in the
        // field.
        if (campo && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            Tratar([this, campo] { MostrarNome(campo); });
    }
    // The event is passed on even after the lookup, so the edit still handles its own loss of
    // focus.
    return TfrmPadrao::eventFilter(objeto, evento);
}

void TFrmRelatorioUsuarioFuncao::MostrarNome(QLineEdit* pCampo)
{
    if (pCampo->text().trimmed().isEmpty())
        return;
    const int codigo = Codigo(pCampo);
    if (pCampo == ui->edtUsuario) {
        // Cleared before the lookup, so that if it raises, the name of the previous code does not
        // stay beside the new one.
        ui->lblNomeUsuario->clear();
        ui->lblNomeUsuario->setText(TUsuario::PegarUsuario(codigo)->Nome());
    } else if (pCampo == ui->edtPerfil) {
        ui->lblNomePerfil->clear();
        ui->lblNomePerfil->setText(TUsuarioPerfil::PegarPerfil(codigo)->Nome());
    } else if (pCampo == ui->edtModulo) {
        ui->lblNomeModulo->setText(TUsuarioPerfil::PegarModulo(codigo));
    } else if (pCampo == ui->edtFuncao) {
        ui->lblNomeFuncao->setText(TUsuarioPerfil::PegarFuncao(codigo));
    }
}

void TFrmRelatorioUsuarioFuncao::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    ComClasse([this] {
        cdsRelatorio.SetData(TUsuario::RelUSuarioFuncao(Codigo(ui->edtUsuario), Codigo(ui->edtPerfil),
                                                        Codigo(ui->edtModulo), Codigo(ui->edtFuncao)));
    });
    // The titles of the printed report.
    const struct
    {
        const char16_t* campo;
        const char16_t* titulo;
    } titulos[] = {{u"CdUsuario", u"Código"},
                   {u"NmUsuario", u"Nome"},
                   {u"nmPerfil", u"Perfil"},
                   {u"nmModulo", u"Módulo"},
                   {u"nmFuncao", u"Função"}};
    // Done after SetData, on the fields just loaded; a column that is not found is skipped and the
    // others still get their titles.
    for (const auto& t : titulos)
        if (TField* campo = cdsRelatorio.FindField(QString::fromUtf16(t.campo)))
            campo->setDisplayLabel(QString::fromUtf16(t.titulo));
    ui->dbgRelatorio->resizeColumnsToContents();
    // A search without rows withdraws the export and print shortcuts that an earlier one may have
    // enabled.
    if (cdsRelatorio.RecordCount() > 0)
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

void TFrmRelatorioUsuarioFuncao::Exportar()
{
    TfrmPadrao::Exportar();
    if (cdsRelatorio.Active() && cdsRelatorio.RecordCount() > 0)
        ExportarExcel(cdsRelatorio);
}

void TFrmRelatorioUsuarioFuncao::Imprimir()
{
    TfrmPadrao::Imprimir();
    if (!cdsRelatorio.Active() || cdsRelatorio.RecordCount() == 0)
        return;
    TFrmQrpUsuarioFuncao container(this);
    // The container receives the rows of the last search, so codes typed since then do not change
    // what it is given.
    container.CdsRelatorio().SetData(cdsRelatorio.Data());
    container.Button1Click();
}
