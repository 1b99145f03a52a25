#!/usr/bin/env bash
# Business classes (uT*) and data modules (uDm*) must stay free of widgets, so that they
# are tested without a window.
set -u
root=${1:-.}
hits=$(find "$root/frame" "$root/masterdata" "$root/stock" "$root/outbound" "$root/reports" \
        \( -name 'uT*.h' -o -name 'uT*.cpp' -o -name 'uDm*.h' -o -name 'uDm*.cpp' \) -print0 2>/dev/null |
       xargs -0 -r grep -n -E '#include\s*[<"](QWidget|QDialog|QMessageBox|QtWidgets|QMainWindow|QTableView|ui_[A-Za-z]+\.h)' || true)
if [ -n "$hits" ]; then
  echo "Widget headers in business classes or data modules:"
  echo "$hits"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
