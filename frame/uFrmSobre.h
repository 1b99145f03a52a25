// The about box: the maker's logo and rights line on a coloured panel, the module and the
// program version. Esc or the exit button closes it; a double click on the logo opens the
// maker's web page.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QUrl>

#include <memory>

namespace Ui {
class frmSobre;
}

class TfrmSobre : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSobre(QWidget* parent = nullptr);
    ~TfrmSobre() override;

    // The maker's web page ("Contato Ruvo" and the logo).
    static QUrl PaginaDoFabricante();
    // The maker's logo drawn in white for the coloured panels, `altura` pixels high.
    static QPixmap Logotipo(int altura);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::unique_ptr<Ui::frmSobre> ui;
};
