#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  # The fuzz build: clang 16 with the runtime of libFuzzer and the sanitizers, and the symbolizer
  # that names functions and lines in their reports.
  clang-16 libclang-rt-16-dev llvm-16
  libxml2-dev libgtest-dev libgmock-dev libbenchmark-dev
  # The undo history packs its snapshots with zstd.
  libzstd-dev
  # The password encoder seals with libsodium.
  libsodium-dev
  # The automatic layouts of a net: Graphviz's library, in-process.
  libgraphviz-dev
  locales
  # The designer's windows: Qt 6 Widgets with its platform plug-ins and a font to draw with.
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
  # Fonts of an ordinary desktop beside DejaVu, so that the test run meets what users' machines
  # hold (the tests draw with a font of their own; another run sees DejaVu alone).
  fonts-urw-base35 fonts-noto-core
  # Qt's keyboard support looks for xkbcommon when a project finds Qt6 Gui.
  libxkbcommon-dev
  # Qt's own texts (standard buttons, file dialogs) in the interface languages.
  qt6-translations-l10n
  # Video clips and sounds of the system-call wrappers.
  qt6-multimedia-dev
  # The JScript syntax check: Qt's ECMAScript engine.
  qt6-declarative-dev
  # Printing goes through Qt PrintSupport (in qt6-base-dev); diagram pictures are also saved as SVG.
  qt6-svg-dev
  # The print tests read the text of the PDF pages they printed.
  poppler-utils
  # The picture export tests read the PNG and SVG pictures back with outside tools.
  imagemagick librsvg2-bin
  # The desktop opener that opens a finished document, a mail attachment or a link in the
  # program the desktop names for it.
  xdg-utils
  # The desktop entry of the set-up is checked with desktop-file-validate.
  desktop-file-utils
  # A virtual display, to run the designer where there is no screen (screenshots), and the
  # tool that lists its windows (the display-loss test waits for the main window with it).
  xvfb xauth x11-utils
  # The SOAP client fetches WSDL documents and posts its envelopes over HTTP(S) with libcurl.
  libcurl4-openssl-dev
  # The tests serve WSDL documents and SOAP answers from a small HTTP(S) server on 127.0.0.1.
  libcpp-httplib-dev
  # That test server speaks TLS through OpenSSL.
  libssl-dev
  # The TLS tests make self-signed certificates with the openssl tool.
  openssl
  # An outside SOAP server for the end-to-end tests of the server proxies.
  python3-spyne
  # The reference reading of WSDL documents the readers are compared with.
  python3-zeep
  # WSDL documents that other SOAP stacks wrote, read by the tests from where these install them:
  # KDSoap's samples, SOAP::Lite's and SOAP::WSDL's (Perl), soap4r's (Ruby), NorduGrid ARC's,
  # Biblio::Citation::Parser's, xmlstarlet's example and VMware's policy API (with its imports).
  libkdsoap-doc libsoap-lite-perl libsoap-wsdl-perl ruby-soap4r nordugrid-arc-hed
  libbiblio-citation-parser-perl xmlstarlet python3-oslo.vmware
  # Word documentation is written as .docx: a zip of XML parts, read and written with libzip.
  libzip-dev
  # The tests of hostile templates write zip files byte by byte, compressing with zlib.
  zlib1g-dev
  # The .docx tests read the files they wrote with an outside reader.
  python3-docx
  # The documentation tests convert the written .docx to PDF with LibreOffice, headless.
  libreoffice-writer-nogui
  # The close roads of the document windows run once more under valgrind's memory checker.
  valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The locks another apt-get, dpkg or unattended upgrade holds while it runs. apt-get fails at once
# when one is taken, so the installation waits for them first, for up to five minutes.
package_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
lock_wait_seconds=300

package_lock_held() {
  as_root lslocks --raw --noheadings --output PATH 2>/dev/null | grep -qxF -f <(printf '%s\n' "${package_locks[@]}")
}

wait_for_package_lock() {
  local waited=0
  while package_lock_held; do
    if [ "$waited" -eq 0 ]; then
      echo "Another package installation is running: waiting up to $((lock_wait_seconds / 60)) minutes for it to finish."
    fi
    if [ "$waited" -ge "$lock_wait_seconds" ]; then
      echo "The package lock is still held after $((lock_wait_seconds / 60)) minutes; trying anyway."
      return
    fi
    sleep 2
    waited=$((waited + 2))
  done
  if [ "$waited" -gt 0 ]; then
    echo "The other installation finished after ${waited} seconds."
  fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  wait_for_package_lock
  as_root apt-get update
  # Waits for dpkg's lock as well, should another installation take it between the two steps.
  wait_for_package_lock
  DEBIAN_FRONTEND=noninteractive as_root apt-get -o DPkg::Lock::Timeout="$lock_wait_seconds" \
    install -y --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale and a month-first one, so that tests can prove the number and date texts
# ignore the locale.
for locale in es_ES en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^${locale}\.utf8$"; then
    as_root sed -i "s/^# *\(${locale}.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${locale}.UTF-8 UTF-8" /etc/locale.gen || echo "${locale}.UTF-8 UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
  fi
done
