/*
 * Creates plain buttons and labels, owned by the parent given, and links widgets into a tab order.
 */
#include "windows/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace windows {

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, const QRect& at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QRect& at, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    if (name) {
        label->setObjectName(name);
    }
    label->setGeometry(at);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void set_tab_chain(const QList<QWidget*>& chain) {
    // Links neighbours in pairs: three widgets take two calls, and an empty list or a single
    // widget takes none. Qt needs the pairs in this order for the chain to hold.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    }
}

} // namespace windows
