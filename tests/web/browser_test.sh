#!/usr/bin/env bash
# CTest's way into the browser tests. Skipped (exit 77) until the web build exists:
# scripts/build-web makes it (and scripts/deps-web installs chromium and the test's driver).
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ ! -f build/web/site/rouge-parlor.js ]; then
  echo "no web build in build/web/site (scripts/build-web makes one): skipped"
  exit 77
fi
if [ ! -d tools/web/node_modules/puppeteer-core ]; then
  echo "no browser driver in tools/web/node_modules (scripts/deps-web installs it): skipped"
  exit 77
fi
exec node --test tests/web/*_test.mjs
