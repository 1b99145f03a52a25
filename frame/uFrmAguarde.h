// The wait window "Processando...": a small fixed window with a picture and a label that
// spells "AGUARDE..." one letter every 500 ms while the user-interface thread is free.
#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class frmAguarde;
}

class TfrmAguarde : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAguarde(QWidget* parent = nullptr);
    ~TfrmAguarde() override;

    // The label's text now.
    QString Texto() const;
    // One step of the animation (what the timer runs).
    void Avancar();

private:
    std::unique_ptr<Ui::frmAguarde> ui;
    QTimer tmrAguarde;
    int FPasso = -1;
};
